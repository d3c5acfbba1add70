#include "single/view/game/BoardUtils.h"

#include "core/utils/ArrayUtil.h"
#include "single/controller/Context.h"
#include "single/events/ScoreEvent.h"
#include "single/model/GameModel.h"
#include "single/view/game/Board.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/board/BoardSearch.h"
#include "single/view/game/board/Flights.h"
#include "single/view/game/systems/DropSystem.h"
#include "single/view/game/systems/ShootSystem.h"

namespace lumbrook {

namespace {

constexpr Duration AFTER_BOMB = frames(15);
constexpr Duration AFTER_RACOON = frames(10);
constexpr int RACOON_TEXT_COLOR = 4;

Owner current;

using Queue = std::vector<Ref<DisplayObject>>;

void addOnce(Queue& queue, DisplayObject* animation) {
    if (animation && !ArrayUtil::arrayContainsValue(queue, ref(animation)))
        queue.push_back(ref(animation));
}

bool takeOut(Queue& queue, DisplayObject* animation) {
    return std::erase_if(queue, [&](const Ref<DisplayObject>& entry) { return entry.get() == animation; }) > 0;
}

} // namespace

BoardUtils* BoardUtils::instance() {
    return static_cast<BoardUtils*>(current.get());
}

BoardUtils::BoardUtils(Board& board) : _board(board), _history(board), _fireMode(board) {}

void BoardUtils::setUp() {
    Object::setUp();
    current = Owner(this);
    _flights = make<Flights>(_board);
    _effects = make<Object>();
}

void BoardUtils::onDispose() {
    _fireMode.hideFireMode();
    _effects->dispose();
    _flights->dispose();
    _history.save.reset();
    _animationsInQueue.clear();
    _pendingAnimations.clear();
    Object::onDispose();
}

BoardGrid& BoardUtils::grid() const {
    return _board.grid();
}

void BoardUtils::cancelEffects() {
    for (Queue* queue : {&_pendingAnimations, &_animationsInQueue}) {
        for (const Ref<DisplayObject>& entry : std::exchange(*queue, {})) {
            killTweensOf(entry);
            if (const Ref<Bubble> bubble = as<Bubble>(entry))
                bubble->isDisposeSilently = true;
            entry->dispose();
        }
    }
    std::exchange(_effects, make<Object>())->dispose();
    _flights->clear();
    killDelayedCalls(this);
    _toRacoonEat = 0;
}

bool BoardUtils::isVisibleOnBoard(int row) const {
    return _board.isCageLevel() || row >= _board.lastBubbleRow - Board::VISIBLE_ROWS;
}

Ref<Bubble> BoardUtils::checkBubbleCollision(Point checkPoint) const {
    const Point point = _board.globalToLocal(checkPoint);
    const auto isInReach = [&](Point center) { return distance(center, point) < Bubble::COLLISION_OFFSET; };
    for (const Ref<Bubble>& bubble : grid().findNearestBubbles(point)) {
        if (bubble->connectedBubbles.empty() && isInReach(bubble->position()))
            return bubble;
        for (const GridPos place : bubble->connectedBubbles)
            if (isInReach(grid().getCellPosition(place.row, place.column)))
                return bubble;
    }
    return nullptr;
}

std::vector<int> BoardUtils::getAvailableColors() const {
    std::vector<int> colors;
    const auto add = [&](int color) {
        if (Bubble::isPlayColor(color) && !ArrayUtil::arrayContainsValue(colors, color))
            colors.push_back(color);
    };
    for (const auto& [place, bubble] : _board.bubbleDictionary()) {
        add(bubble->color1());
        add(bubble->color2());
    }
    for (const TaskVO& task : Context::gameModel().tasks)
        if (!task.isDone())
            add(task.color());
    return colors.empty() ? _board.levelVO().colors : colors;
}

bool BoardUtils::isCarrot(int color) {
    const std::vector<TaskVO>& tasks = Context::gameModel().tasks;
    return color != Bubble::NO_COLOR && std::ranges::find(tasks, color, &TaskVO::color) != tasks.end();
}

void BoardUtils::dropBubbles() {
    BubbleList loose = BoardSearch::checkForLooseBubbles(grid(), !_board.isCageLevel());
    if (!loose.empty())
        Context::gameModel().droppedInTurn = true;
    // What explodes goes first, and takes its neighbours with it before they can fall.
    std::ranges::stable_partition(
        loose, [](const Ref<Bubble>& bubble) { return bubble->is(Bubble::BOMB_TYPE, Bubble::LADYBUG_TYPE); });
    for (const Ref<Bubble>& bubble : loose)
        if (!bubble->isDisposed())
            bubble->drop();
}

void BoardUtils::updateBoardStatus() {
    dropBubbles();
    _board.setBoardPosition();
}

void BoardUtils::finalizeBomb() {
    killDelayedCalls(this, &BoardUtils::updateBoardStatus);
    delayedCall(AFTER_BOMB, {this, &BoardUtils::updateBoardStatus});
}

void BoardUtils::destroyLocked(int row, int column) {
    const auto isLock = [&](int offset) {
        const Ref<Bubble> bubble = grid().bubbleAt(row, column + offset);
        return bubble && bubble->is(Bubble::LOCK_TYPE);
    };
    const std::vector<int> offsets = isLock(1)    ? std::vector{1, 2, 0}
                                     : isLock(-1) ? std::vector{-1, -2, 0}
                                     : isLock(0)  ? std::vector{-1, 1, 0}
                                                  : std::vector{0};
    for (const int offset : offsets)
        if (const Ref<Bubble> bubble = grid().bubbleAt(row, column + offset))
            bubble->pop();
}

void BoardUtils::setCanFreeze(bool canFreeze) {
    for (const auto& [place, bubble] : _board.bubbleDictionary())
        bubble->canFreeze = canFreeze;
}

void BoardUtils::addBubbleAnimationToQueue(Ptr<DisplayObject> animation) {
    addOnce(_animationsInQueue, animation);
}

void BoardUtils::removeBubbleAnimationFromQueue(Ptr<DisplayObject> animation) {
    if (takeOut(_animationsInQueue, animation) && _animationsInQueue.empty())
        _board.setBoardPosition();
}

void BoardUtils::addPendingAnimation(Ptr<DisplayObject> animation) {
    addOnce(_pendingAnimations, animation);
}

void BoardUtils::removePendingAnimationFromQueue(Ptr<DisplayObject> animation) {
    takeOut(_pendingAnimations, animation);
}

bool BoardUtils::isCalm() const {
    return !animationsInProgress() && std::ranges::none_of(_board.bubbleDictionary(), [](const auto& entry) {
        return entry.second->toDrop || entry.second->toPop;
    });
}

bool BoardUtils::isBoardSettled() const {
    return isCalm() && !ShootSystem::instance()->activeBubble();
}

bool BoardUtils::canButterfliesLand() const {
    return isCalm() && !_board.dropSystem().isAnythingFalling();
}

void BoardUtils::checkTask(Bubble& bubble) {
    if (bubble.isDisposeSilently || !_board.playing() || std::exchange(bubble.isTaskChecked, true))
        return;
    const bool isColored = bubble.isColorTaskCompatible();
    const ScoreEvent event{.pos = bubble.pos(),
                           .color = bubble.color(),
                           .color2 = isColored ? bubble.color2() : Bubble::NO_COLOR,
                           .nut = bubble.is(Bubble::COLLECT_NUT_TYPE),
                           .bee = Bubble::isBeeType(bubble.type()),
                           .toad = bubble.is(Bubble::COLLECT_FROG_TYPE),
                           .cage = bubble.is(Bubble::CAGE_TYPE),
                           .isPot = isColored && bubble.physicBody()};
    if (isColored || event.nut || event.bee || event.toad || event.cage)
        Context::dispatcher().dispatch(ScoreEvent::DESTROY_BUBBLE, event);
}

void BoardUtils::addMoves() {
    GameModel& game = Context::gameModel();
    ++game.bubblesSupplied;
    game.setBubblesLeft(game.bubblesLeft() + 1);
}

void BoardUtils::noteRacoonEat() {
    ++_toRacoonEat;
    killDelayedCalls(this, &BoardUtils::onRacoonEat);
    delayedCall(AFTER_RACOON, {this, &BoardUtils::onRacoonEat});
}

void BoardUtils::onRacoonEat() {
    Cannon& cannon = _board.cannon();
    cannon.removeFirstBubble();
    GameEffects::floatText(fmt::format("-{}", std::exchange(_toRacoonEat, 0)), cannon.movesLeftCenter(),
                           RACOON_TEXT_COLOR);
}

void BoardUtils::dispatchBoardEvent(EventType<BoardEvent> type, BoardEvent event) {
    _board.dispatch(type, event);
}

} // namespace lumbrook
