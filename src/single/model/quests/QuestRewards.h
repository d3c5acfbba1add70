#pragma once

#include "single/model/vos/RewardEntry.h"
#include "single/model/vos/RewardsObject.h"

namespace lumbrook {

using RewardList = std::vector<RewardEntry>;

/// What one step, chest or place pays.
struct QuestReward {
    int id = 0;
    RewardList reward;
};

/// The rewards of the timed features. The server grants what a completion call reports, and the game adds the same to
/// its own copy when the player claims it.
namespace QuestRewards {

// The types of a RewardEntry. The first three are also its name.
inline constexpr const char* COINS = "coins";
inline constexpr const char* SPINS = "spins";
inline constexpr const char* UNLIMITED_LIVES = "unlimitedLives";
inline constexpr const char* HELPER = "helper";
/// A name that is no reward: shown as an entry of its own, but never sent, counted or granted.
inline constexpr const char* NO_TYPE = "";

/// Reads a configured list such as [{"coins": 100}, {"rocket": 1}], one entry for each name.
RewardList parseRewards(const Value& list);
/// Reads the one with that id from a list of {id, reward}. Without one the reward is empty.
QuestReward find(const Value& entries, int id);
/// The form that the server and the statistics take.
RewardsObject claimRewardsObject(const RewardList& rewards);

// These add to the game's own copy, without telling the server.
void claimCoins(const RewardList& rewards);
void claimBoosters(const RewardList& rewards);
/// Both. Unlimited lives come with LivesModel::getLives().
void claim(const RewardList& rewards);

} // namespace QuestRewards

} // namespace lumbrook
