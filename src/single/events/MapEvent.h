#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Event.h"

namespace lumbrook {

/// Requests to the map, on the global dispatcher.
struct MapEvent : Event {
    static constexpr EventType<MapEvent> FIX_LEVEL{"fixLevelEvent"};
    static constexpr EventType<MapEvent> UPDATE_BUTTONS{"updateButtons"};
    static constexpr EventType<MapEvent> MAP_LATEST_VISIBLE_LEVEL{"mapLatestVisibleLevel"};
    /// The friends' pictures ask for their flattening; the map has nothing to flatten.
    static constexpr EventType<MapEvent> UPDATE_FLATTEN{"updateFlatten"};

    Point levelPoint; // A little above the last open row, in the units of the map's sheet.
    bool instantFlatten = false;
};

} // namespace lumbrook
