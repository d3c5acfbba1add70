/*
 * Serves the board in play: calls about the grid, aiming, flights and matching are handed on to
 * the objects that do the work, while the rules for what falls, what counts for a goal and when
 * the board is calm are worked out here. attachBubble() brings a stopped shot into the grid, and
 * updateBoardStatus() lets loose bubbles fall and then scrolls. Work that follows a blast or a
 * racoon is put off through delayed calls, which cancelEffects() ends together with the pending
 * queue and the flights. Marking searches leave traces both on the bubbles and in
 * checkedDictionary, so uncheckBubbles() has to separate one search from the next. The flights and
 * the effects scope exist only from setUp() on.
 */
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
#include "single/view/game/elements/ElementCatalogue.h"
#include "single/view/game/elements/cannonBubbles/CannonBubble.h"
#include "single/view/game/systems/DropSystem.h"
#include "single/view/game/systems/ShootSystem.h"

namespace lumbrook {

namespace {

constexpr Duration AFTER_BOMB = frames(15);
constexpr Duration AFTER_RACOON = frames(10);
constexpr int RACOON_TEXT_COLOR = 4;

// Set in setUp(), so instance() leads to the toolbox that was set up last.
Owner current;

using Queue = std::vector<Ref<DisplayObject>>;

// Null and repeated entries are ignored, so one removal is enough however often an animation was
// added. The queue holds a reference, which keeps an entry alive until it is taken out.
void addOnce(Queue& queue, DisplayObject* animation) {
    if (animation && !ArrayUtil::arrayContainsValue(queue, ref(animation)))
        queue.push_back(ref(animation));
}

// Tells whether the entry was there at all, which lets a caller react to a real removal and ignore
// a repeated one.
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
    _pendingAnimationsInQueue.clear();
    Object::onDispose();
}

BoardGrid& BoardUtils::grid() const {
    return _board.grid();
}

bool BoardUtils::isShorterRow(int row) const {
    return grid().isShorterRow(row);
}

Point BoardUtils::getCellPosition(int row, int column) const {
    return grid().getCellPosition(row, column);
}

int BoardUtils::getLastRow() const {
    return grid().getLastRow();
}

void BoardUtils::registerBubble(Ptr<Bubble> bubble) {
    grid().registerBubble(bubble);
}

// A given bubble decides alone, and the row and column are then ignored.
void BoardUtils::unregisterBubble(Ptr<Bubble> bubble, int row, int column) {
    if (bubble)
        grid().unregisterBubble(bubble);
    else
        grid().unregisterBubble(row, column);
}

void BoardUtils::addRow(int rowId) {
    grid().addRow(rowId);
}

CellVO* BoardUtils::findNearestEmptySpot(Point point) const {
    return grid().findNearestEmptySpot(point);
}

BubbleList BoardUtils::findNearestBubbles(Point point) const {
    return grid().findNearestBubbles(point);
}

bool BoardUtils::isShootLocationPermitted(Point target) const {
    return _board.cannon().isShootLocationPermitted(target);
}

bool BoardUtils::isBottomShootLocationPermitted(Point target) const {
    return _board.cannon().isBottomShootLocationPermitted(target);
}

// Beyond the effects that hold the offer of shots, whatever else a shot has set off and is still due goes too. A
// butterfly is still on its way when the next shot is allowed, and one whose bubble the undo took away would settle
// on a bubble of the board put back, in a state the snapshot never had; a racoon's bite of the launcher or a bomb's
// drop still due would strike the launcher and board put back.
void BoardUtils::cancelEffects() {
    // The loop walks a list already moved out of the member, so an entry that takes itself out of
    // the pending queue while it is disposed cannot disturb the iteration.
    for (const Ref<DisplayObject>& entry : std::exchange(_pendingAnimationsInQueue, {})) {
        killTweensOf(entry);
        if (const Ref<Bubble> bubble = as<Bubble>(entry)) {
            bubble->disposeAnimation();
            bubble->disposeSilently();
        } else {
            entry->dispose();
        }
    }
    // The new scope is in place before the old one is disposed, so effects() has a scope to return
    // even to code that runs during that disposal.
    std::exchange(_effects, make<Object>())->dispose();
    _flights->clear();
    // This also ends the board update due from finalizeBomb() and the display due from
    // noteRacoonEat(). The count below has to go with the latter, or the next racoon's text would
    // include shots from before the undo.
    killDelayedCalls(this);
    toRacoonEat = 0;
}

// The animation queue is cleared directly and not through removeBubbleAnimationFromQueue(), so the
// board does not scroll here. A waiting afterDrop is discarded without being run.
void BoardUtils::reset() {
    _animationsInQueue.clear();
    _pendingAnimationsInQueue.clear();
    _flights->forgetAll();
    _fireMode.forgetLights();
    isDroppingBubbles = false;
    afterDrop = {};
    toRacoonEat = 0;
}

const LevelVO::Layout& BoardUtils::levelData() const {
    return _board.levelData();
}

void BoardUtils::checkMapPositionStatus() {
    if (_board.lastBubbleRow != grid().getLastRow())
        _board.setBoardPosition();
}

std::vector<std::array<int, 4>> BoardUtils::getBoardBubble() const {
    std::vector<std::array<int, 4>> rectangles;
    for (int row = 0; row < std::ssize(levelData()); ++row) {
        const std::vector<SlotVO>& slots = levelData()[row];
        const auto first = std::ranges::find_if(slots, &SlotVO::exists);
        if (first == slots.end()) {
            rectangles.push_back({-1, row, -1, 1});
            continue;
        }
        // The base of the reverse iterator is one past the last slot, so the difference below is a
        // width. With slots in columns 2, 3 and 5, first is 2 and last is 6, which gives [2, row,
        // 4, 1]; the gap at column 4 is counted in.
        const auto last = std::ranges::find_if(slots.rbegin(), slots.rend(), &SlotVO::exists).base();
        rectangles.push_back({static_cast<int>(first - slots.begin()), row, static_cast<int>(last - first), 1});
    }
    return rectangles;
}

std::vector<BoardUtils::Neighbour> BoardUtils::getNeighbours(int row, int column, bool markAsChecked,
                                                             bool includeEmptySpaces) {
    std::vector<Neighbour> neighbours;
    for (const GridPos place : grid().getPlaces(row, column)) {
        Ref<Bubble> bubble = grid().bubbleAt(place.row, place.column);
        if (markAsChecked) {
            // The flag belongs to the bubble and the set to the cell. A bubble found at a second
            // cell already has its flag, so it is returned once and that cell is not entered in
            // the set. Empty cells are not recorded either.
            if (bubble && !bubble->isChecked && checkedDictionary.insert(place).second) {
                bubble->isChecked = true;
                neighbours.emplace_back(std::move(bubble));
            }
        } else if (bubble) {
            neighbours.emplace_back(std::move(bubble));
        } else if (includeEmptySpaces) {
            neighbours.emplace_back(place);
        }
    }
    return neighbours;
}

// The surroundings of adjoining cells overlap, so without marking a large bubble's list can hold
// the same neighbour, and the bubble itself, more than once. With marking each bubble comes once.
std::vector<BoardUtils::Neighbour> BoardUtils::getNeighboursByBubble(const Bubble& bubble, bool markAsChecked,
                                                                     bool includeEmptySpaces) {
    if (bubble.connectedBubbles.empty())
        return getNeighbours(bubble.row(), bubble.column(), markAsChecked, includeEmptySpaces);
    std::vector<Neighbour> neighbours;
    for (const GridPos place : bubble.connectedBubbles)
        std::ranges::move(getNeighbours(place.row, place.column, markAsChecked, includeEmptySpaces),
                          std::back_inserter(neighbours));
    return neighbours;
}

// Both kinds of mark must go together: getNeighbours() passes over a bubble when either one is
// left, so a stale mark would hide it from the next search.
void BoardUtils::uncheckBubbles() {
    BoardSearch::uncheckBubbles(grid());
    checkedDictionary.clear();
}

BubbleList BoardUtils::checkForMatch(const BubbleList& bubbleArray, bool matchSpiders) {
    std::vector<const Bubble*> starts;
    for (const Ref<Bubble>& start : bubbleArray)
        starts.push_back(start.get());
    return BoardSearch::checkForMatch(grid(), starts, matchSpiders);
}

BubbleList BoardUtils::checkForLooseBubbles() {
    return BoardSearch::checkForLooseBubbles(grid(), !_board.isCageLevel());
}

// Measured from the row of the last scroll and not from the grid's present lowest row. With
// lastBubbleRow at 20 the limit is 20 - 9 = 11, so rows 11 to 20 pass, and so does anything lower.
// In a cage level each row counts as visible.
bool BoardUtils::isVisibleOnBoard(int row) const {
    return _board.isCageLevel() || row >= _board.lastBubbleRow - Board::VISIBLE_ROWS;
}

// The point comes in stage coordinates and is compared on the board. A bubble over several cells
// is tested at the centre of each cell it covers, not at its own position. When several are in
// reach, the order of findNearestBubbles() decides.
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
    // An open goal adds its colour even when no bubble on the board has it, while a finished goal
    // adds nothing.
    for (const TaskVO& task : Context::gameModel().tasks)
        if (!task.isDone())
            add(task.color());
    return colors.empty() ? _board.levelVO().colors : colors;
}

bool BoardUtils::isColorTaskCompatible(std::string_view type) {
    return BubbleTypes::isColorTaskType(type);
}

// Finished goals count here too, unlike in getAvailableColors(). NO_COLOR is ruled out first, so a
// task without a colour cannot match a colourless bubble.
bool BoardUtils::isCarrot(int color) {
    const std::vector<TaskVO>& tasks = Context::gameModel().tasks;
    return color != Bubble::NO_COLOR && std::ranges::find(tasks, color, &TaskVO::color) != tasks.end();
}

Ref<Bubble> BoardUtils::attachBubble(CannonBubble* cannonBubble, int row, int column) {
    if (!cannonBubble || !cannonBubble->parent())
        return nullptr;
    // Place, colour and type are all read before the shot is disposed, because the new bubble is
    // built from them afterwards.
    const Point stoppedAt = _board.globalToLocal(cannonBubble->posGlobal());
    const int color = cannonBubble->is(Bubble::NORMAL_TYPE) ? cannonBubble->color() : Bubble::SPECIAL_COLOR;
    const Bubble::Type type = cannonBubble->type();
    cannonBubble->dispose();
    Ref<Bubble> bubble =
        ElementCatalogue::createElement(_board, {.row = row, .column = column, .type = type, .color = color});
    bubble->setPosition(stoppedAt);
    // What goes off on the spot stays where it has stopped.
    if (!bubble->is(Bubble::FIREBALL_TYPE, Bubble::METEORITE_TYPE))
        bubble->moveBubble(row, column, grid().getCellPosition(row, column));
    // The bubble belongs to its cell from here on, even if it is still gliding there or, for a
    // fireball or meteorite, stands where the shot stopped.
    grid().registerBubble(bubble);
    return bubble;
}

BubbleList BoardUtils::getFireflyCandidates(int color) {
    return _flights->getFireflyCandidates(color);
}

int BoardUtils::flyFireflyAround(const Bubble& sourceBubble, const Ref<Bubble>& targetBubble) {
    return _flights->flyFireflyAround(sourceBubble, targetBubble);
}

BubbleList BoardUtils::getButterflyCandidates(int amount) {
    return _flights->getButterflyCandidates(amount);
}

void BoardUtils::flyButterflyAround(const Bubble& sourceBubble, const Ref<Bubble>& targetBubble) {
    _flights->flyButterflyAround(sourceBubble, targetBubble);
}

// The flag is up only while the bubbles are being dropped and is down again before afterDrop runs.
// afterDrop runs even when nothing was loose.
void BoardUtils::dropBubbles() {
    isDroppingBubbles = true;
    BubbleList loose = checkForLooseBubbles();
    if (!loose.empty())
        Context::gameModel().droppedInTurn = true;
    // What explodes goes first, and takes its neighbours with it before they can fall.
    std::ranges::stable_partition(
        loose, [](const Ref<Bubble>& bubble) { return bubble->is(Bubble::BOMB_TYPE, Bubble::LADYBUG_TYPE); });
    // An earlier drop may dispose bubbles further down the list. The list's references keep those
    // objects valid, so the check can pass over them.
    for (const Ref<Bubble>& bubble : loose)
        if (!bubble->isDisposed())
            bubble->drop();
    isDroppingBubbles = false;
    // The action is taken out before it runs, so one that sets a new afterDrop leaves it for the
    // next drop instead of having it wiped.
    if (const Action next = std::exchange(afterDrop, {}))
        next();
}

// The drop comes first because it can change which row is the lowest, and the scroll depends on
// that row.
void BoardUtils::updateBoardStatus() {
    dropBubbles();
    _board.setBoardPosition();
}

void BoardUtils::finalizeBomb(int /*shootId*/) {
    // A later blast's end puts off the earlier one's update, so a chain of blasts ends in one board update, 15 frames
    // after the last clip ends.
    killDelayedCalls(this, &BoardUtils::updateBoardStatus);
    delayedCall(AFTER_BOMB, {this, &BoardUtils::updateBoardStatus});
}

// A group is three cells in a row with the lock in the middle. Called on the left cell, it finds
// the lock at offset 1 and pops offsets 1, 2 and then 0; on the right cell, -1, -2 and 0; on the
// lock itself, both sides and then the lock. With no lock there, only the cell itself pops. A lock
// on the right is preferred to one on the left.
void BoardUtils::destroyLocked(int row, int column) {
    const auto isLock = [&](int offset) {
        const Ref<Bubble> bubble = grid().bubbleAt(row, column + offset);
        return bubble && bubble->is(Bubble::LOCK_TYPE);
    };
    const std::vector<int> offsets = isLock(1)    ? std::vector{1, 2, 0}
                                     : isLock(-1) ? std::vector{-1, -2, 0}
                                     : isLock(0)  ? std::vector{-1, 1, 0}
                                                  : std::vector{0};
    // Each cell is looked up again just before its pop, since an earlier pop may already have
    // emptied it.
    for (const int offset : offsets)
        if (const Ref<Bubble> bubble = grid().bubbleAt(row, column + offset))
            bubble->pop();
}

// Reaches just the bubbles registered at this moment; one added later keeps the value it was made
// with.
void BoardUtils::setCanFreeze(bool canFreeze) {
    for (const auto& [place, bubble] : _board.bubbleDictionary())
        bubble->canFreeze = canFreeze;
}

void BoardUtils::addBubbleAnimationToQueue(Ptr<DisplayObject> animation) {
    addOnce(_animationsInQueue, animation);
}

// Only the removal that really empties the queue scrolls the board. Removing something that was
// not queued does nothing, even when the queue is already empty.
void BoardUtils::removeBubbleAnimationFromQueue(Ptr<DisplayObject> animation) {
    if (takeOut(_animationsInQueue, animation) && _animationsInQueue.empty())
        _board.setBoardPosition();
}

void BoardUtils::addPendingAnimation(Ptr<DisplayObject> animation) {
    addOnce(_pendingAnimationsInQueue, animation);
}

void BoardUtils::removePendingAnimationFromQueue(Ptr<DisplayObject> animation) {
    takeOut(_pendingAnimationsInQueue, animation);
}

// The flags matter besides the queue: a bubble already marked to pop or drop may not have queued
// an animation yet.
bool BoardUtils::isCalm() const {
    return !animationsInProgress() && std::ranges::none_of(_board.bubbleDictionary(), [](const auto& entry) {
        return entry.second->toDrop || entry.second->toPop;
    });
}

bool BoardUtils::isBoardSettled() const {
    return isCalm() && !ShootSystem::instance()->activeBubble();
}

void BoardUtils::createBoardSnapshot() {
    if (Board::UNDO_ENABLED)
        _history.save = _history.createBoardSnapshot();
}

const std::vector<Ref<AnimationClip>>& BoardUtils::butterflies() const {
    return _flights->butterflies();
}

const std::vector<Ref<AnimationClip>>& BoardUtils::fireflies() const {
    return _flights->fireflies();
}

// An active shot does not matter here, unlike in isBoardSettled(), but anything still falling
// does.
bool BoardUtils::canButterfliesLand() const {
    return isCalm() && !_board.dropSystem().isAnythingFalling();
}

void BoardUtils::checkTask(Bubble& bubble) {
    // The mark is set by the last condition, so a call made before play starts or for a silently
    // removed bubble does not use up the bubble's one count.
    if (bubble.isDisposeSilently || !_board.playing() || std::exchange(bubble.isTaskChecked, true))
        return;
    const bool isColored = bubble.isColorTaskCompatible();
    const ScoreEvent event{.pos = bubble.pos(),
                           .row = bubble.row(),
                           .column = bubble.column(),
                           .color = bubble.color(),
                           .color2 = isColored ? bubble.color2() : Bubble::NO_COLOR,
                           .nut = bubble.is(Bubble::COLLECT_NUT_TYPE),
                           .bee = Bubble::isBeeType(bubble.type()),
                           .toad = bubble.is(Bubble::COLLECT_FROG_TYPE),
                           .cage = bubble.is(Bubble::CAGE_TYPE),
                           .isPot = isColored && bubble.isPotDropped};
    // A bubble that fits no kind of goal is marked as checked but sends no event.
    if (isColored || event.nut || event.bee || event.toad || event.cage)
        Context::dispatcher().dispatch(ScoreEvent::DESTROY_BUBBLE, event);
}

void BoardUtils::addMoves() {
    GameModel& game = Context::gameModel();
    ++game.bubblesSupplied;
    game.setBubblesLeft(game.bubblesLeft() + 1);
}

// Each racoon restarts the wait. With racoons at frames 0 and 6, the first call is dropped and a
// single one at frame 16 shows "-2".
void BoardUtils::noteRacoonEat() {
    ++toRacoonEat;
    killDelayedCalls(this, &BoardUtils::onRacoonEat);
    delayedCall(AFTER_RACOON, {this, &BoardUtils::onRacoonEat});
}

// One loaded bubble is thrown away whatever the count is. Reading the count also sets it back to
// zero, so the next text starts afresh.
void BoardUtils::onRacoonEat() {
    Cannon& cannon = _board.cannon();
    cannon.removeFirstBubble();
    GameEffects::floatText(fmt::format("-{}", std::exchange(toRacoonEat, 0)), cannon.movesLeftCenter(),
                           RACOON_TEXT_COLOR);
}

// Without a delay the listeners have run by the time this returns. A delay of 0.25 becomes a timer
// of 250 ms, which carries its own copy of the event.
void BoardUtils::dispatchBoardEvent(EventType<BoardEvent> type, BoardEvent event, double delay) {
    if (delay == 0)
        return _board.dispatch(type, event);
    // Finished timers are cleared out whenever a new delayed event comes. In a list, adding and
    // removing entries leaves the running timers where they are in memory.
    _boardEventTimers.remove_if([](const Timer& timer) { return !timer.isRunning(); });
    _boardEventTimers.emplace_back().startOnce(std::llround(delay * 1000),
                                               {this, [this, type, event] { _board.dispatch(type, event); }});
}

} // namespace lumbrook
