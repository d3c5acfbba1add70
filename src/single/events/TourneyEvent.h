#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// The tournament's news, on the global dispatcher.
struct TourneyEvent : Event {
    /// Every second while a run is followed.
    static constexpr EventType<TourneyEvent> ON_COOLDOWN{"TourneyEvent:onCooldown"};
    /// The run ended on a place that wins.
    static constexpr EventType<TourneyEvent> ON_REWARD{"TourneyEvent:onReward"};
    static constexpr EventType<TourneyEvent> ON_MAP{"TourneyEvent:onMap"};
    static constexpr EventType<TourneyEvent> ON_END{"TourneyEvent:onEnd"};
};

} // namespace lumbrook
