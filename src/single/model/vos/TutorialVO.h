#pragma once

#include "platform/data/Record.h"
#include "platform/data/Value.h"
#include "platform/display/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace lumbrook {

/// One row of the game data's TUTORIALS, as written there.
struct TutorialRow {
    std::string id;
    std::string type;
    std::optional<int> platform; // 1: desktop only; 2: phones only; else both.
    Value trigger;               // [name, value], the value may be left out.
    Value panel;
    bool persistency = false;
    Value data; // The options, an object.
    // A list, or one entry alone.
    Value bubbles;
    Value bubble;
    Value touchBubbles;
    Value touchBubble;
    bool boardBubble = false;
    bool invisibleBubble = false;
    std::string animation;
    Value bubblesScale;
    Value bubblesOffset; // {x, y}
    Value bubbleOrigin;
    Value stickToOppositeEdge;
    Value arrow;
    bool skipButton = false;
    RECORD_FIELDS(id, type, platform, trigger, panel, persistency, data, bubbles, bubble, touchBubbles, touchBubble,
                  boardBubble, invisibleBubble, animation, bubblesScale, bubblesOffset, bubbleOrigin,
                  stickToOppositeEdge, arrow, skipButton)
};

/// One tutorial: a row of the game data's TUTORIALS, and whether the player has seen it.
struct TutorialVO {
    std::string id;   // "level3_2_swap": its level, its step there, and a name.
    std::string type; // TutorialsModel::SIMPLE_CLICK_TUTORIAL and its kin.
    std::string text; // Language keys.
    std::string title;
    std::vector<Value> textParams;
    std::string trigger;
    Value triggerValue; // A number or a text; absent for a trigger without one.
    Value panel;
    /// The highlights, each a layout object's name, [x, y, width, height, boardCell, angle, roundRect] or an object
    /// with the fields of a TutorialHighlight. A board cell counts columns and visible rows.
    Value::List bubbles;
    Value::List touchBubbles;
    std::optional<Point> bubblesOffset;
    Value bubblesScale;
    Value bubbleOrigin;
    Value stickToOppositeEdge;
    bool boardBubble = false;
    bool invisibleBubble = false; // A dimmer that does not dim, but still blocks.
    std::string animation;        // A clip and its bundle.
    std::string icon;
    Value arrow;
    bool skipButton = false;
    bool viewed = false;
    int level = 0;
    bool persistency = false; // Its completion is kept, on the server too.
    Value data;               // The options, an object.

    /// {x, y, width, height} of the stage where shots may be taken while it shows, or empty. A width of 0 is the
    /// stage's.
    std::vector<double> allowShootingArea() const;
    /// Every field as a plain object, but the level.
    Value toObject() const;
};

} // namespace lumbrook
