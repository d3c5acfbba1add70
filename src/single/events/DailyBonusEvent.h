#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// News of the slot machine's daily free spin, and the requests between the machine and its panel.
struct DailyBonusEvent : Event {
    /// On the global dispatcher, once a second while there is a time to the next free spin.
    static constexpr EventType<DailyBonusEvent> CURRENT_TIME_UPDATE{"currentTimeUpdate"};
    // Between the machine and its panel.
    static constexpr EventType<DailyBonusEvent> SWITCH_TO_JACKPOT_VIEW{"switchToJackpotView"};
    static constexpr EventType<DailyBonusEvent> PREPARE_CLOSE_BUTTON_JACKPOT_VIEW{"prepareCloseButton"};
};

} // namespace lumbrook
