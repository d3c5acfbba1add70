#pragma once

#include "platform/data/Value.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/Event.h"

#include <optional>
#include <string>

namespace lumbrook {

/// Points and goal progress, on the global dispatcher. The board sends the first three, GameModel answers.
struct ScoreEvent : Event {
    static constexpr EventType<ScoreEvent> DEFAULT{"default"}; // Something popped, thawed or was caught.
    static constexpr EventType<ScoreEvent> POT{"pot"};
    static constexpr EventType<ScoreEvent> DESTROY_BUBBLE{"destroyBubble"}; // Something that a goal may count.
    static constexpr EventType<ScoreEvent> SCORE_UPDATE{"scoreUpdate"};     // Without data after an undo.
    static constexpr EventType<ScoreEvent> TASKS_UPDATE{"tasksUpdate"};     // taskUpdate

    static constexpr std::string_view SCORE_MATCH_1 = "match1";
    static constexpr std::string_view SCORE_MATCH_2 = "match2";
    static constexpr std::string_view SCORE_MATCH_3 = "match3";

    /// The goal that has just counted one more.
    struct TaskUpdate {
        std::string type;
        Value target = 0; // A colour, 0 for an item goal, or the name of what a special or combo goal counts.
        Point pos;
        int color = 0;
    };

    std::optional<Point> pos; // On the stage.
    int row = 0;              // The cell of a bubble that a goal may count.
    int column = 0;
    int color = 0;
    int color2 = 0;
    int score = 0;
    std::string_view bubbleType;
    int matchLength = 0;
    bool nut = false;
    bool bee = false;
    bool toad = false;
    bool cage = false;
    bool isPot = false;
    bool isCatch = false;
    TaskUpdate taskUpdate;
};

} // namespace lumbrook
