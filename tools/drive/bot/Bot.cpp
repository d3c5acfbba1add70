/*
 * Plays a level one action at a time: `playUntil()` keeps calling `act()`, which deals with an
 * open pop-up first, shoots once the game is ready, and otherwise lets a frame pass. Aims come
 * from a `Planner` built from the board as it stands, and reach the game as taps through the
 * `Driver`. A tap is not taken for a shot: `act()` compares the cannon's shot bubble before and
 * after.
 */
#include "drive/bot/Bot.h"

#include "core/managers/PopUpManager.h"
#include "core/utils/MathUtil.h"
#include "drive/Driver.h"
#include "drive/Reach.h"
#include "drive/Registry.h"
#include "drive/bot/Planner.h"
#include "drive/bot/PopUps.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/model/GameModel.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/launcher/ShotPath.h"
#include "single/view/game/systems/InputSystem.h"
#include "single/view/game/systems/ShootSystem.h"

namespace lumbrook::drive {

namespace {

constexpr double FINGER_DISTANCE = 330; // From the launcher.
constexpr double SLIP_DEGREES = 0.8;    // The most by which the hand misses its aim.
constexpr double STILL_ENOUGH = 4;      // Units that the board may still have to scroll.
constexpr int SWAP_FRAMES = 18;
constexpr int PATIENCE_FRAMES = 60 * FRAMES_PER_SECOND;

Board& board() {
    return BoardUtils::instance()->board();
}

Point fingerFor(double degrees) {
    return board().cannon().origin() + ShotPath({}, MathUtil::degreesToRadians(degrees)).heading() * FINGER_DISTANCE;
}

// Distance alone is not enough: a board that rests away from its target without a tween must not
// hold up the bot.
bool isScrolling() {
    const double target = BoardScroll::findBoardVerticalPosition(board().grid().getLastRow(), board().originalY);
    return !board().isCageLevel() && std::abs(board().y - target) > STILL_ENOUGH && isTweening(&board());
}

} // namespace

bool Bot::isLevelRunning() {
    return Context::hasInstance() && Context::gameModel().started();
}

Bot::Bot(Driver& driver, Intent intent)
    : _driver(driver), _intent(intent),
      _hand(static_cast<std::uint64_t>(runtime().random() * std::numeric_limits<std::uint32_t>::max())) {}

bool Bot::act() {
    const Ref<CannonBubble> lastShot = BoardUtils::instance() ? board().cannon().shotBubble() : nullptr;
    if (Context::popUpManager().panelsNo() > 0)
        answerPopUp(_driver);
    else if (isTimeToShoot())
        shoot();
    else
        _driver.step();
    // The instance is checked again, since the action may have ended the level.
    const bool hasFired = BoardUtils::instance() && board().cannon().shotBubble() != lastShot;
    _shotsFired += hasFired;
    return hasFired;
}

void Bot::playUntil(const std::function<bool()>& isDone) {
    auto lastShotFrame = runtime().clock().frame();
    while (isLevelRunning() && !isDone()) {
        if (act())
            lastShotFrame = runtime().clock().frame();
        else if (runtime().clock().frame() - lastShotFrame > PATIENCE_FRAMES)
            fail("the level is stuck; in reach are: {}", fmt::join(namesInReach(), ", "));
    }
}

bool Bot::isTimeToShoot() const {
    const ShootSystem* shooting = ShootSystem::instance();
    return shooting && !shooting->activeBubble() && !shooting->disabled() && !shooting->locked &&
           !InputSystem::instance()->disabled && board().cannon().canShoot(fingerFor(90)) && !isScrolling() &&
           board().utils().isBoardSettled();
}

// On a cage level this lets a real frame pass to measure the turn, so the planner must be built
// after it.
double Bot::watchSwing() {
    if (!board().isCageLevel())
        return 0;
    const double before = board().rotation;
    _driver.step();
    return board().rotation - before;
}

void Bot::shoot() {
    if (_intent == Intent::Lose)
        return _driver.tap(fingerFor(Planner(board(), 0).worst().degrees));

    Planner::Plan plan = Planner(board(), watchSwing()).best(true);
    _hasSwapped = plan.swapFirst;
    if (plan.swapFirst) {
        _driver.tap("swapArrows");
        _driver.step(SWAP_FRAMES);
        // If the game is not ready after the swap, the next `act()` starts over with a new plan.
        if (!isTimeToShoot())
            return;
        // The cage board has kept turning during the swap, so the old angle is stale. No second
        // swap is allowed here.
        if (board().isCageLevel())
            plan = Planner(board(), watchSwing()).best(false);
    }
    // The difference of two draws makes small slips likelier than big ones: 0.7 and 0.2 give 0.4
    // degrees.
    _driver.tap(fingerFor(plan.degrees + (_hand.real() - _hand.real()) * SLIP_DEGREES));
}

} // namespace lumbrook::drive
