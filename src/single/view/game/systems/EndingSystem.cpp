#include "single/view/game/systems/EndingSystem.h"

#include "core/managers/LayersManager.h"
#include "core/managers/LayoutManager.h"
#include "core/utils/AlignUtil.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/events/GameEvent.h"
#include "single/events/ScoreEvent.h"
#include "single/model/GameModel.h"
#include "single/view/bars/level/BubbleTimeBar.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/launcher/SwapArrows.h"
#include "single/view/game/systems/DropSystem.h"
#include "single/view/game/systems/InputSystem.h"
#include "single/view/game/systems/ShootSystem.h"

namespace lumbrook {

namespace {

constexpr Duration RETRY = frames(20);
constexpr Duration BEFORE_FINALE = frames(60);
constexpr Duration BOARD_FALL_TIME = frames(120);
constexpr int BANNER_LIMIT_MILLIS = 3000;

} // namespace

void EndingSystem::setUp() {
    Object::setUp();
    Context::dispatcher().on(ScoreEvent::TASKS_UPDATE, this, &EndingSystem::onTasksUpdate);
}

void EndingSystem::onDispose() {
    release(_bubbleTime);
    Object::onDispose();
}

void EndingSystem::onTasksUpdate() {
    if (Context::gameModel().checkTaskDone())
        checkGameEnding();
}

void EndingSystem::checkGameEnding() {
    killDelayedCalls(this, &EndingSystem::checkGameEnding);
    GameModel& game = Context::gameModel();
    if (_phase != Phase::Playing || !game.started())
        return;
    const Action retry(this, &EndingSystem::checkGameEnding);

    if (game.checkTaskDone()) {
        InputSystem::instance()->disabled = true;
        ShootSystem::instance()->locked = true;
        if (_board.utils().animationsInProgress()) {
            delayedCall(RETRY, retry);
        } else {
            _phase = Phase::Won;
            delayedCall(BEFORE_FINALE, {this, &EndingSystem::finishBoard});
        }
    } else if (game.bubblesLeft() == 0) {
        if (_board.utils().isBoardSettled() && !_board.dropSystem().isAnythingFalling())
            game.outOfMoves(retry);
        else
            delayedCall(RETRY, retry);
    }
}

void EndingSystem::finishBoard() {
    _phase = Phase::Falling;
    Context::dispatcher().dispatch(GameEvent::GRAND_FINALE);
    _board.gameIsEnding = true;
    _board.dropSystem().unCoverAllPots();

    const BubbleList bubbles = _board.grid().bubbles();
    for (const Ref<Bubble>& bubble : bubbles)
        bubble->changeBubbleVisibility(true);
    for (const Ref<Bubble>& bubble : bubbles)
        if (!bubble->isDisposed())
            bubble->drop();
    if (bubbles.empty())
        emptyPool();
    else
        delayedCall(BOARD_FALL_TIME, {this, &EndingSystem::emptyPool});
}

void EndingSystem::emptyPool() {
    _board.cannon().swapArrows().visible = false;
    const Action afterBanner(this, [this] {
        addBubbleTime();
        startShooting();
    });
    if (Context::gameModel().bubblesLeft() > 0 &&
        GameEffects::playBanner("GrandFinale", SetupMap::RATIO, BANNER_LIMIT_MILLIS, afterBanner))
        GameEffects::playSound("combo1");
    else
        startShooting();
}

void EndingSystem::addBubbleTime() {
    _bubbleTime = make<BubbleTimeBar>();
    _bubbleTime->alignPivot(0.5, 0);
    _bubbleTime->setPosition(
        {AlignUtil::screenCenter().x, LayoutManager::askPoint("GameScreen.bubbleTimeBar").y + SetupMap::TOP_OFFSET});
    Context::layersManager().addChild(_bubbleTime, LayersManager::TOP_LAYER);
}

void EndingSystem::startShooting() {
    _phase = Phase::Shooting;
    _board.cannon().autoShoot();
}

void EndingSystem::checkFinaleOver() {
    GameModel& game = Context::gameModel();
    // Without shots left there is nothing to wait for once the board has fallen, unless more are on their way.
    const bool isFinale = _phase == Phase::Falling || _phase == Phase::Shooting;
    if (!isFinale || game.bubblesLeft() > 0 || _board.dropSystem().isAnythingFalling() ||
        (_phase == Phase::Falling && _board.utils().pendingAnimationsInProgress()))
        return;
    _phase = Phase::Over;
    killDelayedCalls(this);
    removeBubbleTime();
    game.performGameEnding();
}

void EndingSystem::removeBubbleTime() {
    release(_bubbleTime);
}

} // namespace lumbrook
