#pragma once

#include "standin/server/Player.h"

namespace lumbrook::standin {

/// A player's balances and settings. Having one is what makes a player known to the server.
struct Account {
    static constexpr const char* NAME = "account";

    std::string locale;
    int coins = 0;
    int cash = 0;
    bool isBuyer = false;
    std::map<std::string, bool> ratings;  // By platform.
    std::map<std::string, bool> versions; // Of the game, that the player has started.
    bool isUpdateRewardDue = false;
    bool hadMergeBonus = false;
    RECORD_FIELDS(locale, coins, cash, isBuyer, ratings, versions, isUpdateRewardDue, hadMergeBonus)

    void start(const ServerContent& content);
};

/// Adds to a count, which stays between 0 and Params::LARGEST, and gives the change that was made.
int alterCount(int& count, int amount);

/// A version that the player has not started before earns the update reward, unless it is their first.
void noteVersion(Player& player, const std::string& version);
/// Once for each account.
void payMergeBonus(Player& player);

} // namespace lumbrook::standin
