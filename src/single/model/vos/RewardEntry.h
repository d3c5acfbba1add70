#pragma once

#include <string>

namespace lumbrook {

/// One reward as it is shown.
struct RewardEntry {
    std::string type; // "coins", "spins", "unlimitedLives" or "helper".
    std::string name;
    int amount = 0;
};

} // namespace lumbrook
