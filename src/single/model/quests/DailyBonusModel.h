#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

/// The slot machine's free spin and prizes.
class DailyBonusModel : public Object { // UNBUILT
public:
    static inline bool ENABLE_JACKPOT = true;

    void loadDailyBonus(const Value&) {}
    bool loaded() const { return true; }
    bool isFreeSpin() const { return false; }
};

} // namespace lumbrook
