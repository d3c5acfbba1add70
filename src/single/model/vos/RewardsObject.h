#pragma once

#include "platform/data/Record.h"

namespace lumbrook {

struct HelperReward {
    std::string helper;
    int amount = 0;
    RECORD_FIELDS(helper, amount)
};

/// The rewards that the player claimed, as the server and the statistics are told of them.
struct RewardsObject {
    int coins = 0;
    std::optional<int> spins;
    std::optional<int> unlimitedLives; // Hours.
    std::vector<HelperReward> helpers;
    RECORD_FIELDS(coins, spins, unlimitedLives, helpers)
};

} // namespace lumbrook
