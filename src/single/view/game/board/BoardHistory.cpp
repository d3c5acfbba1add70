/*
 * Takes the state of the level from the models, the grid, the cannon and the drop system into one
 * snapshot, and hands it back to the same owners on an undo. The snapshot waits in `save` and
 * serves a single undo(). There the board is rebuilt first, then the counters, lids and cannon
 * follow, and listeners are told only once all of that is in place.
 */
#include "single/view/game/board/BoardHistory.h"

#include "core/utils/ArrayUtil.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/events/GameEvent.h"
#include "single/events/ScoreEvent.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/KeysModel.h"
#include "single/view/bars/level/TasksBar.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/Pot.h"
#include "single/view/game/launcher/GuideLine.h"
#include "single/view/game/systems/DropSystem.h"
#include "single/view/game/systems/RefillSystem.h"
#include "single/view/screens/GameScreen.h"

namespace lumbrook {

BoardSnapshot BoardHistory::createBoardSnapshot() const {
    const GameModel& game = Context::gameModel();
    // `helper` and `unlock` keep their defaults, so a snapshot straight from here returns no
    // booster.
    BoardSnapshot snapshot{.bubblesLeft = game.bubblesLeft(),
                           .score = game.score,
                           .consecutivePops = game.consecutivePops,
                           .fireMode = _board.utils().fireMode().level(),
                           .launcher = _board.cannon().state(),
                           .droppedBubbles = _board.dropSystem().droppedBubbles()};
    for (const TaskVO& task : game.tasks)
        snapshot.tasksAchieved.push_back(task.achieved);
    // Without the feature `keys` stays empty, which restoreCounters() reads as "leave the keys
    // alone"; a recorded 0 would reset them.
    if (Context::keysModel().isFeatureEnabled())
        snapshot.keys = Context::keysModel().keysCollected();
    for (const Ref<Bubble>& bubble : _board.grid().bubbles())
        snapshot.boardSnapshot.push_back(bubble->toObject());
    return snapshot;
}

bool BoardHistory::undo() {
    if (!save)
        return false;
    // Emptied before anything is restored, so a second call finds nothing to undo.
    const BoardSnapshot snapshot = *std::exchange(save, std::nullopt);

    // What was already falling at the snapshot goes on falling. What began to fall since is
    // disposed of, as the layout loaded below brings back whatever stood on the board.
    for (const Ref<Bubble>& falling : _board.dropSystem().droppedBubbles())
        if (!ArrayUtil::arrayContainsValue(snapshot.droppedBubbles, falling))
            falling->disposeSilently();
    _board.utils().cancelEffects();
    _board.refillSystem().clearLayout();
    _board.refillSystem().loadLayout(snapshot.boardSnapshot);
    _board.setBoardPosition(true);

    restoreCounters(snapshot);
    restoreLids(snapshot.fireMode);
    _board.cannon().restore(snapshot.launcher);
    if (!snapshot.helper.empty())
        giveBack(snapshot.helper);
    Context::dispatcher().dispatch(ScoreEvent::SCORE_UPDATE);
    _board.cannon().guide().showGhostTrial();
    return true;
}

// With 10 shots in `save` and 7 left now, a grant of 5 makes them 15 and 12, and an undo then
// returns to 15.
void BoardHistory::grantMoves(int count) {
    // Shots that were given or bought since the snapshot stay the player's after an undo.
    if (save)
        save->bubblesLeft += count;
    GameModel& game = Context::gameModel();
    game.setBubblesLeft(game.bubblesLeft() + count);
}

// The snapshot has to come from the level in play, since `tasksAchieved` is indexed by the current
// goals.
void BoardHistory::restoreCounters(const BoardSnapshot& snapshot) {
    GameModel& game = Context::gameModel();
    if (snapshot.keys)
        Context::keysModel().setKeysCollected(*snapshot.keys);
    // Every goal, not only the first: a level of several goals would keep what the undone shot counted.
    for (std::size_t i = 0; i < game.tasks.size(); ++i)
        game.tasks[i].achieved = snapshot.tasksAchieved[i];
    if (const GameScreen* screen = GameEffects::gameScreen(); screen && screen->taskBar())
        screen->taskBar()->setCurrentAmount(snapshot.taskAchieved());
    game.score = snapshot.score;
    game.setBubblesLeft(snapshot.bubblesLeft);
    game.consecutivePops = snapshot.consecutivePops;
}

// One step at most, read from the lids themselves.
void BoardHistory::restoreLids(int fireMode) {
    const auto& pots = _board.dropSystem().pots();
    if (pots.size() < 2)
        return;
    const bool isOuterCovered = pots[0]->isCovered();
    const bool isInnerCovered = pots[1]->isCovered();
    // Mode 0 wants pots[0] open, mode 1 wants pots[0] covered and pots[1] open, mode 2 wants
    // pots[1] covered. Going back to mode 1 with both covered, the first test fails and the second
    // uncovers one step; lids that already agree are left alone.
    if ((fireMode == 1 && !isOuterCovered) || (fireMode == 2 && !isInnerCovered))
        _board.coverPots();
    else if ((fireMode == 1 && isInnerCovered) || (fireMode == 0 && isOuterCovered))
        _board.unCoverPots();
}

void BoardHistory::giveBack(const std::string& helper) {
    Context::helpersModel().addLocalGift(helper);
    Context::callsMap().addHelpers(helper);
    Context::dispatcher().dispatch(GameEvent::ACTIVE_BOOSTER);
}

} // namespace lumbrook
