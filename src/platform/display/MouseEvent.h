#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// What a mouse can do and a finger cannot, sent on the stage.
struct MouseEvent : Event {
    static constexpr EventType<MouseEvent> WHEEL{"mouseWheel"};
    static constexpr EventType<MouseEvent> RIGHT_CLICK{"rightClick"};

    int delta = 0; // Of the wheel: positive away from the player.
};

} // namespace lumbrook
