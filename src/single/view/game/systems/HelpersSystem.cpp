/*
 * Turns a USE_HELPER event into what the booster does on the board. Rocket, rainbow and fairy load
 * a special ball into the cannon, undo and extra moves go through the board's utilities, and smash
 * runs in two steps, the strike first and its effect 40 frames later. Except for extra moves, each
 * path ends in reportUsed(), whose HELPER_USED event brings InputSystem back to normal mode. A
 * path that left it out would keep the input waiting.
 */
#include "single/view/game/systems/HelpersSystem.h"

#include "core/managers/AssetsManager.h"
#include "core/ui/Button.h"
#include "core/ui/CustomCursor.h"
#include "platform/clips/AnimationClip.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/events/HelperEvent.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/view/GameApp.h"
#include "single/view/bars/level/HelpersBar.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/LevelTutorials.h"
#include "single/view/screens/GameScreen.h"

namespace lumbrook {

namespace {

using H = HelpersModel;

const std::map<std::string_view, int> EXTRA_MOVES{{H::EXTRA_MOVES_1, 1}, {H::EXTRA_MOVES_2, 2}, {H::EXTRA_MOVES_3, 3}};

constexpr Duration SMASH_TIME = frames(40);
constexpr Duration AFTER_SMASH = frames(20);
constexpr int UNDO_BANNER_MILLIS = 3000;
constexpr Duration UNDO_GROWTH = frames(10);
constexpr double UNDO_START_SCALE = 0.4;
constexpr Point UNDO_START_OFFSET{-35, 0}; // From the middle of the booster's button.

Owner current;

// Clears the active booster only if it is still this one, so that a late call does not switch off
// another chosen meanwhile.
void clearActiveHelper(std::string_view helper) {
    if (Context::gameModel().activeHelper() == helper)
        Context::gameModel().setActiveHelper({});
}

} // namespace

HelpersSystem* HelpersSystem::instance() {
    return static_cast<HelpersSystem*>(current.get());
}

void HelpersSystem::setUp() {
    Object::setUp();
    current = Owner(this);
    Context::dispatcher().on(HelperEvent::USE_HELPER, this, &HelpersSystem::onHelperUsed);
}

void HelpersSystem::onHelperUsed(const HelperEvent& event) {
    const std::string& helper = event.helper;
    if (helper == H::SMASH)
        smashBubble(event.helperBubble);
    else if (helper == H::UNDO)
        undo();
    else if (helper == H::ROCKET)
        loadRocket();
    else if (helper == H::RAINBOW)
        loadRainbow();
    else if (helper == H::FAIRY)
        useFairy();
    else if (EXTRA_MOVES.contains(helper))
        addExtraMoves(helper);
}

// InputSystem goes into waiting mode before it sends the event, and the report a frame later ends
// that mode. The rainbow and the fairy work the same way.
void HelpersSystem::loadRocket() {
    _board.cannon().loadSpecial(Bubble::ROCKET_TYPE);
    delayedCall(frames(1), {this, [this] { reportUsed(H::ROCKET); }});
}

void HelpersSystem::loadRainbow() {
    _board.cannon().loadSpecial(Bubble::RAINBOW_TYPE);
    delayedCall(frames(1), {this, [this] { reportUsed(H::RAINBOW); }});
}

void HelpersSystem::useFairy() {
    _board.cannon().loadSpecial(Bubble::FIREBALL_TYPE);
    delayedCall(frames(1), {this, [this] { reportUsed(H::FAIRY); }});
}

// `at` throws for a name that the table lacks, so onHelperUsed() checks with `contains` first. No
// report follows, because InputSystem does not change its mode for these boosters.
void HelpersSystem::addExtraMoves(const std::string& helper) {
    _board.utils().history().grantMoves(EXTRA_MOVES.at(helper));
    clearActiveHelper(helper);
}

void HelpersSystem::reportUsed(const std::string& helper) {
    Context::dispatcher().dispatch(HelperEvent::HELPER_USED, {.helper = helper});
}

void HelpersSystem::undo() {
    // Scheduled before the undo is tried, so the input is freed even when there is nothing to take
    // back.
    delayedCall(frames(1), {this, [this] {
                                reportUsed(H::UNDO);
                                clearActiveHelper(H::UNDO);
                            }});
    if (!_board.utils().undo())
        return;
    // The pause below is ended by this action, handed to the banner. Without a banner nothing
    // would call it, hence the return before pauseGame().
    const Action resume(this, &HelpersSystem::removeUndoAnimation);
    const Ref<AnimationClip> banner = GameEffects::playBanner("Undo", SetupMap::RATIO, UNDO_BANNER_MILLIS, resume);
    if (!banner)
        return;
    Context::gameModel().pauseGame();
    // The banner grows out of the undo button: with the button's centre at (400, 300) it starts at
    // (365, 300), at 0.4 of its size.
    if (const GameScreen* screen = GameEffects::gameScreen())
        for (const auto& [helper, button] : screen->helpersBar()->helpers())
            if (helper == H::UNDO)
                tweenFrom(banner, UNDO_GROWTH)
                    .position(button->boundsIn(nullptr).center() + UNDO_START_OFFSET)
                    .scale(UNDO_START_SCALE);
}

void HelpersSystem::removeUndoAnimation() {
    Context::gameModel().resumeGame();
}

void HelpersSystem::smashBubble(const Ref<Bubble>& bubble) {
    CustomCursor::removeCustomCursor(&Context::root());
    // A missing clip costs only the picture: the smash itself is scheduled below in either case.
    if (const Ref<AnimationClip> strike = GameEffects::createBubbleClip("arrow")) {
        _board.raiseAnimations();
        Context::assetsManager().addAnimationClip(strike, _board.animationsContainer(),
                                                  _board.globalToLocal(bubble->pos()));
    }
    if (LevelTutorials::isShowing("level47_2_arrow")) {
        LevelTutorials::close(true);
        _board.cannon().lockedAngle.reset();
    }
    // The captured reference keeps the bubble's object alive for the 40 frames, so finishSmash()
    // can still ask it whether it has been disposed of.
    delayedCall(SMASH_TIME, {this, [this, bubble] { finishSmash(*bubble); }});
}

void HelpersSystem::finishSmash(Bubble& bubble) {
    // Only the blow depends on the bubble's state. The steps after it run in every case, as they
    // clear the booster and free the input.
    if (bubble.isDisposed()) {
        // Something else has taken it meanwhile: popping a disposed bubble would clear the cell of whatever stands
        // there now, or reach parts of it that are gone.
    } else if (bubble.isLocked() || bubble.is(Bubble::LOCK_TYPE)) {
        // Works on the cell rather than on the bubble, so the position is read while the bubble
        // still has it.
        _board.utils().destroyLocked(bubble.row(), bubble.column());
    } else {
        if (bubble.is(Bubble::COCOON_TYPE)) {
            bubble.toPop = true;
            bubble.pop(); // This one only cracks it.
        }
        bubble.pop();
    }
    // The launcher looks at the colours before what hung from the bubble has dropped.
    _board.cannon().checkPoolColors();
    _board.cannon().showGuide();
    _board.scoredThisTurn = true;
    Context::gameModel().setActiveHelper({});
    reportUsed(H::SMASH);
    // Falls 60 frames after the touch, 40 for the strike and 20 more, while the board's status is
    // updated at once.
    delayedCall(AFTER_SMASH, {this, [this] { _board.utils().checkMapPositionStatus(); }});
    _board.utils().updateBoardStatus();
}

} // namespace lumbrook
