#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// News of the daily quest, on the global dispatcher.
struct DailyQuestEvent : Event {
    /// Each beat of the profile clock while the quest runs.
    static constexpr EventType<DailyQuestEvent> ON_COOLDOWN{"onCooldown"};
    /// The day changed, or a new run began.
    static constexpr EventType<DailyQuestEvent> ON_RESET{"onReset"};
    /// The server took a bought skip of the step, and the run goes on.
    static constexpr EventType<DailyQuestEvent> LEVEL_SKIPPED{"levelSkipped"};
    /// The server took a bought skip of the wait for the next step.
    static constexpr EventType<DailyQuestEvent> WAITING_SKIPPED{"waitingSkipped"};
};

} // namespace lumbrook
