#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// News of the player's lives, on the global dispatcher.
struct LifeEvent : Event {
    static constexpr EventType<LifeEvent> LIVES_CHANGE{"livesChange"};
    /// Each second while a life is growing back or unlimited lives run.
    static constexpr EventType<LifeEvent> LIVES_TICK{"livesTick"};
};

} // namespace lumbrook
