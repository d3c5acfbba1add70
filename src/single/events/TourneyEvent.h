#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// The tournament's news, on the global dispatcher.
struct TourneyEvent : Event {
    static constexpr EventType<TourneyEvent> ON_MAP{"TourneyEvent:onMap"};
    static constexpr EventType<TourneyEvent> ON_END{"TourneyEvent:onEnd"};
};

} // namespace lumbrook
