/*
 * Builds the whole scene in setUp() and leaves the rest to two tweens and one tap. The light and
 * the row of rewards are placed from the stage's middle, the row flies in from the caller's point,
 * and the button rises into view. A tap hands control to the caller's callback; nothing here
 * disposes of the display, so its removal is up to the caller.
 */
#include "single/view/components/quests/RewardDisplay.h"

#include "core/managers/AssetsManager.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/view/components/quests/RewardItems.h"

namespace lumbrook {

namespace {

constexpr double REWARDS_SCALE = 1.2;

} // namespace

void RewardDisplay::setUp() {
    Sprite::setUp();
    name = "rewardDisplay";
    const Point center = AlignUtil::screenCenter();
    const Point place = center + Point{0, _options.rewardsY};

    // Levels have this clip in their endings, the map in its own bundle.
    const AssetsManager& assets = Context::assetsManager();
    const char* bundle = _options.lightBundle                                     ? _options.lightBundle
                         : assets.hasAnimationClip("treasureWon", "LevelEndings") ? "LevelEndings"
                                                                                  : "Level";
    // With no clip to show, the light is left out and the rewards and button still appear.
    if (const auto light = addChild(assets.createAnimationClip("treasureWon", bundle))) {
        light->touchable = false;
        light->setPosition(_options.lightY ? center + Point{0, *_options.lightY} : place);
        light->setSequence("idle");
    }

    const auto row = addChild(TreasureHuntRewardItem::createRow(_rewards));
    // createRow() centres the pivot both ways; this moves only its height, so rewardsY then places
    // the row's bottom.
    if (_options.isPivotAtBottom)
        row->pivotY = row->localBounds().bottom();
    row->setPosition(place);
    row->setScale(REWARDS_SCALE);
    // Runs from these values to the place and scale set just above, which therefore have to come
    // first.
    tweenFrom(row, _options.flight).position(_options.from).scale(_options.rewardsStartScale);

    // The callback is taken out of the member before it runs, so a second tap cannot run it again.
    const Action claim(this, [this] { std::exchange(_onClaim, {})(); });
    const auto button = ViewBuilder(this, "DailyQuestEndPanel")
                            .button("okButton", "panels/playButton", claim, lang("button_claimReward"));
    button->name = "claimButton";
    // Scaled before the width is read below, or the button would be centred by its unscaled size.
    if (_options.buttonScale)
        button->setScale(*_options.buttonScale);
    button->setPosition({center.x - button->width() / 2, AlignUtil::STAGE_HEIGHT + _options.buttonBelowStage});
    tween(button, _options.buttonRise).y(center.y + _options.buttonY);
}

} // namespace lumbrook
