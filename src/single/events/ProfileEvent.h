#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// The beat of the profile clock and of the countdowns that it runs, on the global dispatcher.
struct ProfileEvent : Event {
    static constexpr EventType<ProfileEvent> TICK{"ProfileEvent::tick"};
    static constexpr EventType<ProfileEvent> SALE_COOLDOWN_TICK{"ProfileEvent::saleCoolDownTick"};
    static constexpr EventType<ProfileEvent> PROGRESSIVE_SALE_COOLDOWN_TICK{
        "ProfileEvent::progressiveSaleCoolDownTick"};
    static constexpr EventType<ProfileEvent> MAP_LOCK_COOLDOWN_TICK{"ProfileEvent::mapLockCoolDownTick"};

    int cooldown = 0; // Seconds left.
};

} // namespace lumbrook
