#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// The player's wish to switch the music or the effects on or off.
struct SoundEvent : Event {
    static constexpr EventType<SoundEvent> TOGGLE_MUSIC{"toggleMusic"};
    static constexpr EventType<SoundEvent> TOGGLE_SOUNDS{"toggleSounds"};
};

} // namespace lumbrook
