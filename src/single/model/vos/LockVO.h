#pragma once

#include "platform/data/Record.h"

namespace lumbrook {

/// A gate on the map.
struct LockVO {
    /// A booster that comes with buying the gate.
    struct Gift {
        std::string name;
        int amount = 0;
        RECORD_FIELDS(name, amount)
    };

    int lockNo = 0;
    int levelNo = 0; // The first level behind it.
    int price = 0;   // Coins that open it at once.
    std::vector<Gift> helpers;
    int cooldown = 0; // Seconds that it stays closed.
    RECORD_FIELDS(lockNo, levelNo, price, helpers, cooldown)
};

} // namespace lumbrook
