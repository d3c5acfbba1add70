#include "single/view/game/systems/ShootSystem.h"

#include "core/managers/LayersManager.h"
#include "core/managers/LayoutManager.h"
#include "core/ui/CustomCursor.h"
#include "core/utils/AlignUtil.h"
#include "platform/clips/AnimationClip.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/model/GameModel.h"
#include "single/view/GameApp.h"
#include "single/view/bars/level/BubbleTimeBar.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/LevelTutorials.h"
#include "single/view/game/RigUtils.h"
#include "single/view/game/board/BoardSearch.h"
#include "single/view/game/elements/cannonBubbles/CannonBubble.h"
#include "single/view/game/launcher/SwapArrows.h"
#include "single/view/game/systems/AimInput.h"
#include "single/view/game/systems/DropSystem.h"
#include "single/view/game/systems/EndingSystem.h"
#include "single/view/game/systems/InputSystem.h"
#include "single/view/game/systems/MatchingSystem.h"
#include "single/view/game/systems/ObstaclesSystem.h"
#include "single/view/game/systems/ShotFlight.h"

namespace lumbrook {

namespace {

constexpr int FIRST_LEVEL_WITH_SHOT_TUTORIAL = 38;
constexpr Duration OBSTACLES_RETRY = frames(15);
constexpr Duration UNLOCK_RETRY = frames(20);
constexpr Duration BEFORE_PROGRESS_CHECK = frames(15);
constexpr int BANNER_LIMIT_MILLIS = 3000;

Owner current;

} // namespace

ShootSystem* ShootSystem::instance() {
    return static_cast<ShootSystem*>(current.get());
}

void ShootSystem::setUp() {
    Object::setUp();
    current = Owner(this);
    _input = make<AimInput>(_board, *this);
    _matching = make<MatchingSystem>(_board);
}

void ShootSystem::onDispose() {
    removeBubbleTime();
    release(_input);
    release(_flight);
    release(_matching);
    // The launcher goes with the turn it served, and the smash's crosshair with the board.
    _board.cannon().dispose();
    CustomCursor::removeCustomCursor(&Context::root());
    _activeBubble = nullptr;
    Object::onDispose();
}

void ShootSystem::setDisabled(bool disabled) {
    _disabled = disabled;
    // The aim under way is forgotten; the guide and the arrows are left to the next touch.
    _input->clearAim();
}

void ShootSystem::shoot(Point target) {
    // Once the goals are done a release fires nothing and loads nothing.
    if (locked)
        return;
    if (!_activeBubble)
        fire(target);
    loadNextBubble();
}

void ShootSystem::fire(Point target) {
    // The step that the undo takes back is taken before the launcher is asked, and stands even when it refuses.
    _board.utils().createBoardSnapshot();
    _activeBubble = _board.cannon().shoot(target);
    if (!_activeBubble)
        return;
    _flight =
        make<ShotFlight>(_board, _activeBubble, Callback<void(const FlightEnd&)>(this, &ShootSystem::onFlightOver));
    if (_board.levelVO().number >= FIRST_LEVEL_WITH_SHOT_TUTORIAL && !Context::gameModel().isQuest)
        LevelTutorials::trigger("shot");
    ++_board.utils().shootCount;
}

void ShootSystem::loadNextBubble() {
    _board.cannon().load();
}

void ShootSystem::onFlightOver(const FlightEnd& end) {
    if (end.kind == FlightEnd::Kind::Lost)
        return executeBeforeNewBubbleActions();
    attachedBubbleColor = end.color;
    const int wait = end.cell ? _matching->land(*end.cell, end.hit.get()) : -1;
    if (end.kind == FlightEnd::Kind::Landed && !_board.scoredThisTurn)
        GameEffects::playSound("noMatch");
    if (wait < 0)
        dropBubbles();
    else
        delayedCall(frames(wait), {this, &ShootSystem::dropBubbles});
}

bool ShootSystem::multicolorMatchCheck(const Bubble& newBubble) const {
    return BoardSearch::checkForMatch(_board.grid(), newBubble).size() >= MatchingSystem::MIN_MATCH;
}

void ShootSystem::multicolorMatch(const Bubble& newBubble) {
    _matching->multicolorMatch(newBubble);
}

void ShootSystem::emptyPool() {
    _board.cannon().swapArrows().visible = false;
    if (Context::gameModel().bubblesLeft() > 0)
        _grandFinale = GameEffects::playBanner("GrandFinale", SetupMap::RATIO, BANNER_LIMIT_MILLIS,
                                               {this, &ShootSystem::onGrandFinaleComplete});
    if (_grandFinale)
        GameEffects::playSound("combo1");
    else
        startShooting();
}

void ShootSystem::onGrandFinaleComplete() {
    removeGrandFinaleAnimation();
    addBubbleTime();
    startShooting();
}

void ShootSystem::removeGrandFinaleAnimation() {
    // The banner has already taken itself and the dimming away.
    release(_grandFinale);
}

void ShootSystem::addBubbleTime() {
    _bubbleTime = make<BubbleTimeBar>();
    _bubbleTime->alignPivot(0.5, 0);
    _bubbleTime->setPosition(
        {AlignUtil::screenCenter().x, LayoutManager::askPoint("GameScreen.bubbleTimeBar").y + SetupMap::TOP_OFFSET});
    Context::layersManager().addChild(_bubbleTime, LayersManager::TOP_LAYER);
}

void ShootSystem::startShooting() {
    _board.endingSystem().noteAutoShooting();
    _board.cannon().autoShoot();
}

void ShootSystem::removeBubbleTime() {
    release(_bubbleTime);
}

void ShootSystem::dropBubbles() {
    _board.utils().afterDrop = {this, &ShootSystem::executeBeforeNewBubbleActions};
    _board.utils().dropBubbles();
}

void ShootSystem::executeBeforeNewBubbleActions() {
    // At most one obstacles' turn and one end-of-turn drop wait at a time.
    killDelayedCalls(this, &ShootSystem::executeBeforeNewBubbleActions);
    _board.lastBubbleRow = _board.grid().getLastRow();
    // Asked again with or without a shot of the turn in hand: a turn that stopped here would leave shooting locked.
    if (_board.utils().animationsInProgress() || _board.utils().isDroppingBubbles) {
        delayedCall(OBSTACLES_RETRY, {this, &ShootSystem::executeBeforeNewBubbleActions});
        return;
    }
    const int wait = ObstaclesSystem::takeTurn(_board);
    killDelayedCalls(this, &ShootSystem::dropAndUnlockShooting);
    delayedCall(frames(wait), {this, &ShootSystem::dropAndUnlockShooting});
}

void ShootSystem::dropAndUnlockShooting() {
    _board.utils().dropBubbles();
    unlockShooting();
}

void ShootSystem::unlockShooting() {
    if (_board.utils().animationsInProgress()) {
        killDelayedCalls(this, &ShootSystem::unlockShooting);
        delayedCall(UNLOCK_RETRY, {this, &ShootSystem::unlockShooting});
        return;
    }
    // The wait for the butterflies of the tutorial sets its retry beside any other.
    if (LevelTutorials::waitsForButterflies(_board)) {
        delayedCall(UNLOCK_RETRY, {this, &ShootSystem::unlockShooting});
        return;
    }
    if (_matching->butterfliesActivated())
        LevelTutorials::pointAtButterflies(_board);
    _board.utils().unlockFreeze();
    GameModel& game = Context::gameModel();
    game.consecutiveDrops = std::exchange(game.droppedInTurn, false) ? game.consecutiveDrops + 1 : 0;
    _board.checkGameEnding();

    // Once the level is won the finale has taken every lid off for good, and a lid put back on would keep the
    // finale's bubbles out of the pots.
    if (!_board.gameIsEnding)
        updateLids();
    _board.cannon().checkColors();
    _board.scoredThisTurn = false;
    _activeBubble = nullptr;
    InputSystem::instance()->disabled = false;
    // The check belongs to the assistance of this very attempt.
    RigUtils* const rig = RigUtils::instance();
    delayedCall(BEFORE_PROGRESS_CHECK, {rig, [rig] { rig->checkProgress(); }});
    _board.setBoardPosition();
}

void ShootSystem::updateLids() {
    int& pops = Context::gameModel().consecutivePops;
    if (!_board.scoredThisTurn) {
        pops = pops >= GameModel::INNER_LIDS_POPS ? GameModel::OUTER_LIDS_POPS : 0;
        _board.unCoverPots();
    } else if (++pops == GameModel::OUTER_LIDS_POPS || pops == GameModel::INNER_LIDS_POPS) {
        _board.coverPots();
    }
}

} // namespace lumbrook
