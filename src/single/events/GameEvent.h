#pragma once

#include "platform/runtime/Event.h"

#include <string>
#include <vector>

namespace lumbrook {

/// The course of an attempt at a level, on the global dispatcher.
struct GameEvent : Event {
    static constexpr EventType<GameEvent> START_GAME{"startGame"};     // level, boosters
    static constexpr EventType<GameEvent> GAME_STARTED{"gameStarted"}; // The board is in play.
    static constexpr EventType<GameEvent> PAUSE_GAME{"pauseGame"};     // level, lockBoard
    static constexpr EventType<GameEvent> RESUME_GAME{"resumeGame"};   // level
    static constexpr EventType<GameEvent> END_GAME{"endGame"};         // endType, score, stars
    static constexpr EventType<GameEvent> BUBBLES_LEFT_CHANGE{"bubblesLeftChange"};
    static constexpr EventType<GameEvent> AIMING_START{"aimingStart"};
    static constexpr EventType<GameEvent> AIMING_END{"aimingEnd"};
    static constexpr EventType<GameEvent> ACTIVE_BOOSTER{"activeBooster"};
    static constexpr EventType<GameEvent> GRAND_FINALE{"grandFinale"};

    int level = 0;
    std::vector<std::string> boosters;
    int lockBoard = 0; // 1 when the board takes no input either, else 0.
    std::string endType;
    int score = 0;
    int stars = 0;
    bool bubblesLeftIncrease = false;
    int previousBubblesLeft = 0;
};

} // namespace lumbrook
