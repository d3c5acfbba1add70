#pragma once

#include "core/ui/Panel.h"
#include "single/model/quests/QuestRewards.h"

namespace lumbrook {

class AnimationClip;

/// What a step of the daily quest came to. A won or bought step opens a box whose rewards fly out to be claimed; a
/// lost one offers another try. The step's boosters are the player's as soon as it opens, its coins at the claim.
class DailyQuestEndPanel : public Panel {
public:
    /// Played as the rewards come out of the box: by the number of rewards shown, and by the only one's kind.
    const std::string& rewardSound() const { return _rewardSound; }

protected:
    void createChildren() override;

private:
    void createBox(const ViewBuilder& ui);
    void showFailure(const ViewBuilder& ui);
    void openBox();
    void showRewards();
    void setButtonsEnabled(bool enabled);

    void onClaim();
    void onRetry();

    bool _isWon = false;
    RewardList _rewards;
    int _coins = 0; // Added at the claim.
    std::string _rewardSound;
    Point _boxPoint;
    Ref<Button> _okButton;
    Ref<AnimationClip> _box;
    Ref<Sprite> _rewardItems;
};

} // namespace lumbrook
