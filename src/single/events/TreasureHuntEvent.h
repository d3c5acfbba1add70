#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// News of the treasure hunt, on the global dispatcher.
struct TreasureHuntEvent : Event {
    static constexpr EventType<TreasureHuntEvent> ON_COOLDOWN{"TreasureHuntEvent:onCooldown"};
    /// A step's win has been saved.
    static constexpr EventType<TreasureHuntEvent> ON_PROGRESS{"TreasureHuntEvent:onProgress"};
    /// The player has read that the time is up.
    static constexpr EventType<TreasureHuntEvent> ON_END{"TreasureHuntEvent:onEnd"};
};

} // namespace lumbrook
