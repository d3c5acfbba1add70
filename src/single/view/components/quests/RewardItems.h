#pragma once

#include "platform/data/Numbers.h"
#include "platform/display/Sprite.h"
#include "single/model/vos/RewardEntry.h"

namespace lumbrook {

/// A reward as a large picture over its amount. The origin is the top centre.
class TreasureHuntRewardItem : public Sprite {
public:
    explicit TreasureHuntRewardItem(RewardEntry entry) : _entry(std::move(entry)) {}
    /// A fractional amount is cut to a whole number.
    TreasureHuntRewardItem(std::string type, std::string rewardName, double amount)
        : TreasureHuntRewardItem(RewardEntry{std::move(type), std::move(rewardName), toInt32(amount)}) {}

    /// Rewards side by side, with the pivot in the middle.
    static Ref<Sprite> createRow(const std::vector<RewardEntry>& rewards);
    static std::string iconOf(const RewardEntry& entry);
    /// "100" for coins, "2h" for unlimited lives, else "x3".
    static std::string amountOf(const RewardEntry& entry);

protected:
    void setUp() override;

private:
    RewardEntry _entry;
};

/// The same, small.
class DailyQuestItem : public Sprite {
public:
    explicit DailyQuestItem(RewardEntry entry) : _entry(std::move(entry)) {}
    DailyQuestItem(std::string type, std::string rewardName, int amount)
        : DailyQuestItem(RewardEntry{std::move(type), std::move(rewardName), amount}) {}

    static Ref<Sprite> createRow(const std::vector<RewardEntry>& rewards);
    static std::string iconOf(const RewardEntry& entry);

protected:
    void setUp() override;

private:
    RewardEntry _entry;
};

} // namespace lumbrook
