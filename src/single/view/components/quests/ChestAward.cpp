/*
 * Plays a won chest from its arrival to its payout as a chain of steps, each started by the end of
 * the one before. setUp() dims the screen, prepares the hidden rewards and light, and sends the
 * chest on its way. The end of that tween calls open(), the end of the opening sequence calls
 * showRewards(), and a tap on the button made there calls claim(). Rewards are paid only in
 * claim(), so an award disposed of earlier pays nothing, though onDispose() still lifts the
 * dimming.
 */
#include "single/view/components/quests/ChestAward.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/LayersManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/SoundsManager.h"
#include "core/ui/Button.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/model/LivesModel.h"
#include "single/view/components/quests/RewardItems.h"

#include <fmt/core.h>

namespace lumbrook {

namespace {

constexpr double START_SCALE = 0.2;
constexpr double OPEN_SCALE = 1.5;
constexpr double BELOW_CENTER = 200;
constexpr Duration RISE = frames(40);
constexpr double REWARD_SPACING = 120;
constexpr double REWARDS_BELOW_LIGHT = 400;
constexpr double LIGHT_DROP = 200;
constexpr double REWARDS_LIFT = -20;
constexpr double REWARDS_DROP = 200;
constexpr double REWARDS_SCALE = 1.2;
constexpr double REWARDS_START_SCALE = REWARDS_SCALE / 2; // Half its size.
constexpr Duration REWARDS_GROWTH = frames(40);
constexpr double CLAIM_BUTTON_SCALE = 0.7;
constexpr double CLAIM_BUTTON_Y = 380; // From the middle of the stage.
constexpr Duration CLAIM_BUTTON_RISE = frames(40);

} // namespace

Ref<ChestAward> ChestAward::play(int chest, RewardList rewards, std::optional<Point> from) {
    const auto award = create(chest, std::move(rewards), from);
    if (award)
        Context::layersManager().addChild(award, LayersManager::TOP_LAYER);
    return award;
}

Ref<ChestAward> ChestAward::create(int chest, RewardList rewards, std::optional<Point> from) {
    auto clip = Context::assetsManager().createAnimationClip(fmt::format("chest_{}", chest), "Level");
    if (!clip)
        return nullptr;
    // Without a start the chest begins at the stage's centre and settles BELOW_CENTER lower.
    return make<ChestAward>(std::move(clip), std::move(rewards), from.value_or(AlignUtil::screenCenter()));
}

// The award lies on the top layer at the stage's origin, so that its parts stand where the stage has them.
void ChestAward::setUp() {
    Sprite::setUp();
    name = "chestAward";
    const Point center = AlignUtil::screenCenter();
    _rewardsContainer = make<Sprite>();
    _rewardsContainer->name = "rewardsContainer";
    _rewardsContainer->visible = false;
    _rewardsContainer->setPosition(center + Point{0, BELOW_CENTER});
    for (std::size_t index = 0; index < _rewards.size(); ++index) {
        const RewardEntry& entry = _rewards[index];
        // Three rewards stand at 0, 120 and 240; showRewards() later centres the row through its
        // pivot.
        _rewardsContainer->add<TreasureHuntRewardItem>(entry.type, entry.name, entry.amount)->x =
            REWARD_SPACING * static_cast<double>(index);
    }

    Context::popUpManager().addBackgroundScreen();
    _isDimming = true;

    _rewardAnimation = Context::assetsManager().createAnimationClip("treasureWon", "LevelEndings");
    if (_rewardAnimation) {
        _rewardAnimation->name = "treasureWon";
        _rewardAnimation->touchable = false;
        _rewardAnimation->loop = false;
        _rewardAnimation->setSequence("idle", false);
        _rewardAnimation->visible = false;
        addChild(_rewardAnimation);
        // Taken before the light's own drop: the rewards get 400 and the light 200 from the same
        // y, which leaves them 200 below it.
        _rewardsContainer->y = _rewardAnimation->y + REWARDS_BELOW_LIGHT;
        _rewardAnimation->y += LIGHT_DROP;
        _rewardAnimation->x = center.x - _rewardAnimation->width();
    }

    addChild(_clip);
    _clip->touchable = false;
    // Holds one frame through the rise; open() sets the clip going.
    _clip->gotoAndStop(1);
    _clip->setPosition(_from);
    _clip->setScale(START_SCALE);
    tween(_clip, RISE)
        .position(center + Point{0, BELOW_CENTER})
        .scale(OPEN_SCALE)
        .onComplete({this, &ChestAward::open});
}

void ChestAward::open() {
    // The listener goes on before the sequence starts, so that its end cannot pass unheard.
    _clip->on(Event::COMPLETE, this, &ChestAward::showRewards);
    _clip->setSequence("open");
    Context::soundsManager().playSound("questReward");
}

void ChestAward::showRewards() {
    // The clip may complete again later; dropping the listener and checking for the button keep
    // this step from running twice.
    _clip->off(this);
    if (_claimButton)
        return;
    const Point center = AlignUtil::screenCenter();
    if (_rewardAnimation) {
        _rewardAnimation->visible = true;
        _rewardAnimation->setSequence("idle");
    }
    _claimButton = ViewBuilder(this, "DailyQuestEndPanel")
                       .button("okButton", "panels/playButton", {this, &ChestAward::claim}, lang("button_claimReward"));
    _claimButton->name = "claimButton";
    _claimButton->setScale(CLAIM_BUTTON_SCALE);
    _claimButton->setPosition({center.x - _claimButton->width() / 2, static_cast<double>(AlignUtil::STAGE_HEIGHT)});

    // With the pivot at the bottom centre, x centres a row of any length, and y tells where its
    // bottom stands. The two shifts below add up to -20 + 200 = 180 further down.
    const Rectangle bounds = _rewardsContainer->localBounds();
    _rewardsContainer->pivotX = bounds.center().x;
    _rewardsContainer->pivotY = bounds.bottom();
    _rewardsContainer->y += REWARDS_LIFT;
    _rewardsContainer->y += REWARDS_DROP;
    _rewardsContainer->setScale(REWARDS_SCALE);
    addChild(_rewardsContainer);

    tween(_claimButton, CLAIM_BUTTON_RISE).y(center.y + CLAIM_BUTTON_Y);
    // The row already has its final place and scale, and the tween runs towards them from the
    // chest at 1.2 / 2 = 0.6. Setting them after this call would upset the end values. The row is
    // shown only after that, so it does not flash at its goal.
    tweenFrom(_rewardsContainer, REWARDS_GROWTH).position(_clip->position()).scale(REWARDS_START_SCALE);
    _rewardsContainer->visible = true;
}

void ChestAward::claim() {
    // The server granted the unlimited lives with the chest.
    Context::livesModel().getLives();
    // Pays out of this object's own list, hence before dispose().
    QuestRewards::claim(_rewards);
    dispose();
}

void ChestAward::onDispose() {
    // The flag falls as it is read, so the one background screen added in setUp() is removed at
    // most once.
    if (std::exchange(_isDimming, false))
        Context::popUpManager().removeBackgroundScreen();
    Sprite::onDispose();
}

} // namespace lumbrook
