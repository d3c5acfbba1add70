#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// A turn of the mouse wheel, sent on the stage.
struct WheelEvent : Event {
    static constexpr EventType<WheelEvent> WHEEL{"mouseWheel"};

    int delta = 0; // Positive away from the player.
};

} // namespace lumbrook
