/*
 * Turns configured reward lists into typed entries and credits them to the player. Parsing gives
 * each name a type, and claiming first gathers the entries into one record, from which coins and
 * boosters are paid. Spins and unlimited lives reach that record but are not credited here, so a
 * caller has to apply them. Nothing marks a list as claimed: claiming it twice pays twice.
 */
#include "single/model/quests/QuestRewards.h"

#include "single/controller/Context.h"
#include "single/model/HelpersModel.h"
#include "single/model/UserModel.h"

#include <algorithm>

namespace lumbrook::QuestRewards {

namespace {

// A name missing here parses as NO_TYPE, which claiming passes over.
constexpr std::string_view BOOSTERS[] = {HelpersModel::ROCKET, HelpersModel::BOMBS,      HelpersModel::RAINBOW,
                                         HelpersModel::SMASH,  HelpersModel::UNDO,       HelpersModel::FAIRY,
                                         HelpersModel::GUIDE,  HelpersModel::MOVES_BONUS};

} // namespace

RewardList parseRewards(const Value& list) {
    RewardList rewards;
    for (const Value& entry : list.items()) {
        // An entry with two members yields two rewards.
        for (const auto& [name, amount] : entry.members()) {
            if (name == COINS || name == SPINS || name == UNLIMITED_LIVES)
                rewards.push_back({name, name, amount.toInt()});
            else if (std::ranges::count(BOOSTERS, name) > 0)
                rewards.push_back({HELPER, name, amount.toInt()});
            else
                rewards.push_back({NO_TYPE, name, amount.toInt()});
        }
    }
    return rewards;
}

// The first match wins; an unknown id returns an empty list under that id.
QuestReward find(const Value& entries, int id) {
    for (const Value& entry : entries.items()) {
        if (entry["id"].toInt() == id)
            return {id, parseRewards(entry["reward"])};
    }
    return {.id = id};
}

// Single amounts overwrite: coin entries of 50 and 30 leave 30, while repeated boosters are all
// kept.
RewardsObject claimRewardsObject(const RewardList& rewards) {
    RewardsObject claimed;
    for (const RewardEntry& entry : rewards) {
        if (entry.type == COINS)
            claimed.coins = entry.amount;
        else if (entry.type == SPINS)
            claimed.spins = entry.amount;
        else if (entry.type == UNLIMITED_LIVES)
            claimed.unlimitedLives = entry.amount;
        else if (entry.type == HELPER)
            claimed.helpers.push_back({entry.name, entry.amount});
    }
    return claimed;
}

void claimCoins(const RewardList& rewards) {
    // A zero or negative amount leaves the balance alone.
    if (const int coins = claimRewardsObject(rewards).coins; coins > 0)
        Context::userModel().alterCoins(coins, true);
}

void claimBoosters(const RewardList& rewards) {
    for (const HelperReward& booster : claimRewardsObject(rewards).helpers)
        Context::helpersModel().addLocalGift(booster.helper, booster.amount);
}

void claim(const RewardList& rewards) {
    claimCoins(rewards);
    claimBoosters(rewards);
}

} // namespace lumbrook::QuestRewards
