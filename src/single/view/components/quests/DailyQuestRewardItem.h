#pragma once

#include "platform/display/Sprite.h"
#include "single/model/quests/QuestRewards.h"

namespace lumbrook {

class Image;

/// One step of the daily quest's path: a picture of what it pays, which shows the rewards while it is touched, or a
/// tick once it is passed, or a cross once missed days have taken it off the path. Its origin is its middle.
class DailyQuestRewardItem : public Sprite {
public:
    explicit DailyQuestRewardItem(QuestReward rewardConfig) : _reward(std::move(rewardConfig)) {}

    void setMissed();
    void setPassed();

    /// The picture of a step: a treasure for several rewards, else what the one reward is.
    static std::string iconOf(const RewardList& rewards);

protected:
    void setUp() override;

private:
    QuestReward _reward;
    Ref<Image> _icon;
};

} // namespace lumbrook
