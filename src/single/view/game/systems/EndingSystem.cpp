#include "single/view/game/systems/EndingSystem.h"

#include "single/controller/Context.h"
#include "single/events/GameEvent.h"
#include "single/events/ScoreEvent.h"
#include "single/model/GameModel.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/systems/DropSystem.h"
#include "single/view/game/systems/InputSystem.h"
#include "single/view/game/systems/ShootSystem.h"

namespace lumbrook {

namespace {

constexpr Duration RETRY = frames(20);
constexpr Duration BEFORE_FINALE = frames(60);
constexpr Duration BOARD_FALL_TIME = frames(120);

} // namespace

void EndingSystem::setUp() {
    Object::setUp();
    Context::dispatcher().on(ScoreEvent::TASKS_UPDATE, this, &EndingSystem::onTasksUpdate);
}

void EndingSystem::onTasksUpdate() {
    if (Context::gameModel().checkTaskDone())
        checkGameEnding();
}

void EndingSystem::checkGameEnding() {
    killDelayedCalls(this, &EndingSystem::checkGameEnding);
    GameModel& game = Context::gameModel();
    if (_board.levelData().empty())
        return;
    const Action retry(this, &EndingSystem::checkGameEnding);

    if (game.checkTaskDone()) {
        if (_phase == Phase::Playing)
            _phase = Phase::Won;
        InputSystem::instance()->disabled = true;
        ShootSystem::instance()->locked = true;
        // Every look that finds the board quiet schedules the finale, also when one is on its way or has begun: a
        // second run drops what is still on the board.
        if (_board.utils().animationsInProgress())
            delayedCall(RETRY, retry);
        else
            delayedCall(BEFORE_FINALE, {this, &EndingSystem::finishBoard});
    } else if (game.bubblesLeft() == 0) {
        // A ball in a pot whose lid closed over it waits for the lid to go, which only a next turn would do: with no
        // shot left the lids go now, or the level would wait for that ball for ever.
        if (_board.utils().isBoardSettled() && _board.dropSystem().isWaitingOnLids())
            _board.unCoverPots();
        // What has left the grid to fall does not count in the board's calm; the offer waits for it all the same.
        if (_board.utils().isBoardSettled() && !_board.dropSystem().isAnythingFalling())
            game.outOfMoves(retry);
        else
            delayedCall(RETRY, retry);
    }
}

void EndingSystem::finishBoard() {
    if (_phase == Phase::Won)
        _phase = Phase::Falling;
    Context::dispatcher().dispatch(GameEvent::GRAND_FINALE);
    const BubbleList bubbles = _board.grid().bubbles();
    _board.showAllBubbles();
    ShootSystem::instance()->locked = true;
    _board.gameIsEnding = true;
    _board.unCoverPots(true);

    for (const Ref<Bubble>& bubble : bubbles)
        if (!bubble->isDisposed())
            bubble->drop();
    if (bubbles.empty())
        _board.emptyPool();
    else
        delayedCall(BOARD_FALL_TIME, {this, [this] { _board.emptyPool(); }});
}

void EndingSystem::noteAutoShooting() {
    _phase = Phase::Shooting;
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
    game.performGameEnding();
    // The level is over: the bonus shots' banner goes with it.
    if (ShootSystem* shooting = ShootSystem::instance())
        shooting->removeBubbleTime();
}

} // namespace lumbrook
