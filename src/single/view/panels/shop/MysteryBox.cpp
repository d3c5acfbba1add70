/*
 * Decides what the mystery box may hold and carries the drawn booster to the counter of shots.
 * MysteryPool turns the configured weights into a list in which a booster appears more often the
 * likelier it is, so that a plain random pick respects the weights. MysteryPrize then runs by
 * itself through chained tweens: it grows, flies to the counter, and on arrival is paid for and
 * put to use. The level is checked before the flight and again at its end, because it can finish
 * in between.
 */
#include "single/view/panels/shop/MysteryBox.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/LayoutManager.h"
#include "core/managers/ScreensManager.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/DisplayUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/controller/StatsController.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/UserModel.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/Game.h"
#include "single/view/game/RigUtils.h"
#include "single/view/screens/GameScreen.h"

namespace lumbrook {

namespace {

using H = HelpersModel;

// Indexes into the array of weights that the configuration holds for each booster, so their order
// must match that array.
enum WeightColumn { NORMAL, AFTER_FAILURES, EASY_MODE };
constexpr double ENTRIES_PER_WEIGHT = 100;

/// The boosters that the box can give, with the shots that each adds and the name its award is counted under.
struct Prize {
    int moves;
    std::string_view awardName;
};
// Also the list of what canBe() accepts. A booster missing here is refused before a prize is made,
// which grant() relies on when it looks up its entry.
const std::map<std::string_view, Prize> PRIZES{{H::FAIRY, {0, H::FAIRY}},
                                               {H::ROCKET, {0, H::ROCKET}},
                                               {H::RAINBOW, {0, H::RAINBOW}},
                                               {H::EXTRA_MOVES_1, {1, "movesBonus_1"}},
                                               {H::EXTRA_MOVES_2, {2, "movesBonus_2"}},
                                               {H::EXTRA_MOVES_3, {3, "movesBonus_3"}}};

constexpr Duration GROWTH = frames(90);
constexpr double GROWN_SCALE = 1.3;
constexpr Duration FLIGHT = frames(40);
constexpr double LANDED_SCALE = 0.7;
constexpr Point LANDING_OFFSET{0, -60};
constexpr Duration BURST = frames(40);
constexpr double TEXT_RISE = 30;

Ref<GameScreen> gameScreen() {
    return as<GameScreen>(Context::screensManager().currentScreen());
}

/// Null unless a level is in play.
Ref<Sprite> movesCounter() {
    const auto screen = gameScreen();
    // Leaving play counts as having no counter, even while the game screen is still up.
    const Ref<Game> game = screen && Context::gameModel().playing ? screen->getGame() : nullptr;
    return game && game->cannon() ? game->cannon()->movesLeftBar() : nullptr;
}

} // namespace

const Value& MysteryPool::settings() {
    return Context::config()["NEED_BOOST_CHANCE"][0];
}

MysteryPool MysteryPool::current() {
    const UserModel& user = Context::userModel();
    const auto screen = gameScreen();
    return {.failures = user.user()->levelFails.at(user.currentLevel()),
            .isEasyMode = RigUtils::isEasyEnabled,
            .isCageLevel = Context::levelsModel().getMode(user.currentLevel()) == GameModel::CAGE_MODE,
            .hasFireballs = screen && screen->fireballBoosterUsed};
}

std::vector<std::string> MysteryPool::entries(const Value& rule) const {
    // Easy mode takes precedence over the number of failures. With failedAttempts at 3, the second
    // column applies from the third failure on.
    const int column = isEasyMode ? EASY_MODE : failures >= rule["failedAttempts"].toInt() ? AFTER_FAILURES : NORMAL;
    std::vector<std::string> pool;
    for (const auto& [name, weights] : rule["helpers"].members()) {
        const bool isShot = name == H::ROCKET || name == H::FAIRY || name == H::RAINBOW;
        // A skipped booster leaves its share to the others. With weights 0.5, 0.25 and 0.25 the
        // pool has 50, 25 and 25 entries; without one of the last two, the first is drawn 50 times
        // in 75.
        if ((isShot && hasFireballs) || (name == H::ROCKET && isCageLevel))
            continue;
        // The clamp matters because a negative count would turn into a huge unsigned one in
        // insert().
        pool.insert(pool.end(), std::max(0, toInt32(weights[column].toNumber() * ENTRIES_PER_WEIGHT)), name);
    }
    return pool;
}

bool MysteryPrize::canBe(std::string_view booster) {
    return PRIZES.contains(booster);
}

void MysteryPrize::setUp() {
    Sprite::setUp();
    touchable = false;
    add<Image>(ViewBuilder::texture("helpers/" + _booster + "_big"));
    // Aligned before the growth starts, since scaling works from the pivot.
    alignPivot();
    tween(this, GROWTH).scale(GROWN_SCALE).onComplete({this, &MysteryPrize::fly});
}

void MysteryPrize::fly() {
    const auto counter = movesCounter();
    if (!counter) {
        dispose();
        return;
    }
    // The target is measured in the parent's space, where this sprite's position lives. A counter
    // centred on (100, 500) is approached at (100, 440).
    tween(this, FLIGHT)
        .position(counter->boundsIn(parent()).center() + LANDING_OFFSET)
        .scale(LANDED_SCALE)
        .onComplete({this, &MysteryPrize::arrive});
}

// Given only while its level still runs and its price can still be paid: after the level the booster would act on a
// board that is gone, and short of coins it would come free.
void MysteryPrize::arrive() {
    // The charge stands last in the chain: if an earlier test fails, alterCoins() is not reached
    // and no coins move.
    if (movesCounter() && Context::helpersModel().getHelper(_booster) && Context::userModel().alterCoins(-_cost)) {
        showBurst();
        grant();
    }
    dispose();
}

void MysteryPrize::grant() {
    const Prize& prize = PRIZES.at(_booster);
    if (prize.moves > 0)
        showExtraMoves(prize.moves);
    // By now the price is paid, so the booster is put in stock as a gift and used at once.
    Context::helpersModel().addLocalGift(_booster);
    Context::helpersModel().useHelper(_booster, true, true);

    const RigUtils* rig = RigUtils::instance();
    StatsController& stats = Context::statsController();
    stats.helperStat("need_help_panel", _cost, true, rig && rig->isRigEnabled(), RigUtils::isEasyEnabled);
    stats.awardNeedHelpStat(prize.awardName, 1);
}

void MysteryPrize::showBurst() {
    const auto burst =
        Context::assetsManager().createAnimationClip("collect", "Vorividev", SetupMap::useFirstRunAtlas());
    if (!burst)
        return;
    // The burst goes to the parent because the prize is disposed of as soon as arrive() ends, and
    // a child would go with it.
    parent()->addChild(burst)->setPosition(position());
    burst->touchable = false;
    burst->play();
    delayedCall(BURST, {burst, &Object::dispose});
}

void MysteryPrize::showExtraMoves(int moves) {
    const auto text = parent()->addChild(DisplayUtil::createTextFieldFromStyle(
        LayoutManager::askStyle("GameScreen.txtScore"), "+" + std::to_string(moves)));
    text->alignPivot();
    // Taking the landing offset away again puts the text on the counter's centre: (100, 440)
    // becomes (100, 500).
    text->setPosition(position() - LANDING_OFFSET);
    text->setScale(0);
    // The steps overlap by 0.1 s: growth runs from 0 to 0.3 s, the rise from 0.2 to 0.8 and the
    // fade from 0.7 to 1.0. The rise reads the text's y here, so the position must be set first.
    timeline(text)
        .append(tween(text, seconds(0.3)).scale(1))
        .append(tween(text, seconds(0.6)).y(text->y - TEXT_RISE), seconds(-0.1))
        .append(tween(text, seconds(0.3)).alpha(0), seconds(-0.1))
        .call({text, &Object::dispose});
}

} // namespace lumbrook
