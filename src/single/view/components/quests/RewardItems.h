#pragma once

#include "platform/display/Sprite.h"
#include "single/model/vos/RewardEntry.h"

namespace lumbrook {

/// A reward as a large picture over its amount. The origin is the top centre.
class TreasureHuntRewardItem : public Sprite {
public:
    explicit TreasureHuntRewardItem(RewardEntry entry) : _entry(std::move(entry)) {}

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

    static Ref<Sprite> createRow(const std::vector<RewardEntry>& rewards);
    static std::string iconOf(const RewardEntry& entry);

protected:
    void setUp() override;

private:
    RewardEntry _entry;
};

} // namespace lumbrook
