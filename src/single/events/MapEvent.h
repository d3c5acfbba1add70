#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// Requests to the map, on the global dispatcher.
struct MapEvent : Event {
    static constexpr EventType<MapEvent> FIX_LEVEL{"fixLevelEvent"};
    static constexpr EventType<MapEvent> UPDATE_BUTTONS{"updateButtons"};
};

} // namespace lumbrook
