#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// News of the treasure climb, on the global dispatcher.
struct TreasureClimbEvent : Event {
    /// The player has seen that a step was lost, and the climb starts over.
    static constexpr EventType<TreasureClimbEvent> ON_FAIL{"TreasureClimbEvent:onFail"};
};

} // namespace lumbrook
