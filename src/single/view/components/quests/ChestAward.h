#pragma once

#include "platform/display/Sprite.h"
#include "single/model/quests/QuestRewards.h"

namespace lumbrook {

class AnimationClip;
class Button;

/// The opening of a treasure chest that was won on the map: the chest rises to the middle of the stage, bounces open
/// and lets out its rewards, which the player claims. It lives on the top layer, owns what it pays and removes itself
/// after the claim.
class ChestAward : public Sprite {
public:
    /// Null when the chest's clip is missing. Without `from` the chest rises from the middle of the stage.
    static Ref<ChestAward> create(int chest, RewardList rewards, std::optional<Point> from);
    /// The same, put on the top layer where it plays.
    static Ref<ChestAward> play(int chest, RewardList rewards, std::optional<Point> from);

    ChestAward(Ref<AnimationClip> clip, RewardList rewards, Point from)
        : _clip(std::move(clip)), _rewards(std::move(rewards)), _from(from) {}

protected:
    void setUp() override;
    void onDispose() override;

private:
    void open();
    void showRewards();
    void claim();

    Ref<AnimationClip> _clip;
    RewardList _rewards;
    Point _from;
    Ref<Sprite> _rewardsContainer;
    Ref<AnimationClip> _rewardAnimation; // The light of the win, when the endings have it.
    Ref<Button> _claimButton;
    bool _isDimming = false;
};

} // namespace lumbrook
