#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

/// The slot machine's free spin and prizes.
class DailyBonusModel : public Object { // UNBUILT
public:
    static inline bool ENABLE_JACKPOT = true;
    static inline Value DAILY_BONUS_CONFIG;
    /// On the global dispatcher, once a second while there is a time to the next free spin.
    static constexpr EventType<Event> CURRENT_TIME_UPDATE{"currentTimeUpdate"};

    void loadDailyBonus(const Value&) {}
    bool loaded() const { return true; }
    bool isFreeSpin() const { return _isFreeSpin; }
    void resetFreeSpin() { _isFreeSpin = true; }
    double getTimeToNextDailyBonus() const { return 0; }

private:
    bool _isFreeSpin = false;
};

} // namespace lumbrook
