#include "single/view/components/quests/ChestAward.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/LayersManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/SoundsManager.h"
#include "core/utils/AlignUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/model/LivesModel.h"
#include "single/view/components/quests/RewardDisplay.h"

#include <fmt/core.h>

namespace lumbrook {

namespace {

constexpr double START_SCALE = 0.2;
constexpr double OPEN_SCALE = 1.5;
constexpr double BELOW_CENTER = 200;
constexpr Duration RISE = frames(40);
constexpr Duration REWARDS_FLIGHT = frames(40);
// From the middle of the stage: the rewards above the open chest, the claim button below it.
constexpr double REWARDS_Y = -170;
constexpr double BUTTON_Y = 380;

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
    return make<ChestAward>(std::move(clip), std::move(rewards), from.value_or(AlignUtil::screenCenter()));
}

void ChestAward::setUp() {
    Sprite::setUp();
    name = "chestAward";
    Context::popUpManager().addBackgroundScreen();
    _isDimming = true;

    addChild(_clip);
    _clip->touchable = false;
    _clip->setSequence("idle", false);
    _clip->setPosition(_from);
    _clip->setScale(START_SCALE);
    tween(_clip, RISE)
        .position(AlignUtil::screenCenter() + Point{0, BELOW_CENTER})
        .scale(OPEN_SCALE)
        .onComplete({this, &ChestAward::open});
}

void ChestAward::open() {
    _clip->on(Event::COMPLETE, this, &ChestAward::showRewards);
    _clip->setSequence("open");
    Context::soundsManager().playSound("questReward");
}

void ChestAward::showRewards() {
    _clip->off(this);
    add<RewardDisplay>(
        _rewards,
        RewardDisplay::Options{
            .from = _clip->position(), .flight = REWARDS_FLIGHT, .rewardsY = REWARDS_Y, .buttonY = BUTTON_Y},
        Action(this, &ChestAward::claim));
}

void ChestAward::claim() {
    // The server granted the unlimited lives with the chest.
    Context::livesModel().getLives();
    QuestRewards::claim(_rewards);
    dispose();
}

void ChestAward::onDispose() {
    if (std::exchange(_isDimming, false))
        Context::popUpManager().removeBackgroundScreen();
    Sprite::onDispose();
}

} // namespace lumbrook
