#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// News of the treasure climb, on the global dispatcher.
struct TreasureClimbEvent : Event {
    static constexpr EventType<TreasureClimbEvent> ON_COOLDOWN{"TreasureClimbEvent:onCooldown"};
    static constexpr EventType<TreasureClimbEvent> ON_TIME_UP{"TreasureClimbEvent:onTimeUp"};
    /// A step's win has been saved.
    static constexpr EventType<TreasureClimbEvent> ON_PROGRESS{"TreasureClimbEvent:onProgress"};
    /// The player has seen that a step was lost, and the climb starts over.
    static constexpr EventType<TreasureClimbEvent> ON_FAIL{"TreasureClimbEvent:onFail"};
    /// The climb screen rewinds its steps.
    static constexpr EventType<TreasureClimbEvent> ON_RESET{"TreasureClimbEvent:onReset"};
    /// The player has read that the time is up.
    static constexpr EventType<TreasureClimbEvent> ON_END{"TreasureClimbEvent:onEnd"};
};

} // namespace lumbrook
