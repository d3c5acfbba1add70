/*
 * Runs the bubble field of one level: it holds the grid, creates the systems that work on it and
 * passes many calls on to them. setUp makes most systems and lays out the bubbles, initShootSystem
 * adds shooting once there is a cannon, and GAME_STARTED, which needs both, starts the physics and
 * the frame loop. START_ENGINE locks the input until a tick one frame later, which ends in
 * BOARD_STABLE. The frame loop moves the drops, watches for the end of the finale, hides bubbles
 * above the view and, on cage levels, crushes those that swing out of bounds.
 */
#include "single/view/game/Board.h"

#include "platform/runtime/Runtime.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/events/GameEvent.h"
#include "single/model/GameModel.h"
#include "single/view/components/Background.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/Pot.h"
#include "single/view/game/RigUtils.h"
#include "single/view/game/systems/DestroySystem.h"
#include "single/view/game/systems/DropSystem.h"
#include "single/view/game/systems/EndingSystem.h"
#include "single/view/game/systems/HelpersSystem.h"
#include "single/view/game/systems/InputSystem.h"
#include "single/view/game/systems/RefillSystem.h"
#include "single/view/game/systems/ShootSystem.h"

namespace lumbrook {

namespace {

constexpr int FRAMES_PER_VISIBILITY_PASS = 6;
constexpr double HIGHEST_DRAWN_Y = -130;
constexpr Duration BEFORE_SWING = frames(2);
constexpr double LAUNCHER_CLEARANCE = 60 * SetupMap::RATIO;
// How far a swung bubble may come to each wall: it is crushed a little before the left one, a little past the right.
constexpr double LEFT_WALL_TOLERANCE = 7;
constexpr double RIGHT_WALL_TOLERANCE = 1;

// Both classes declare these numbers; the build stops if they ever differ.
static_assert(Board::CB_TYPE_BUBBLE == Pot::CB_TYPE_BUBBLE && Board::CB_TYPE_POT_EDGE == Pot::CB_TYPE_POT_EDGE &&
              Board::CB_TYPE_POT_COVER == Pot::CB_TYPE_POT_COVER);

} // namespace

// Members are initialised in the order in which the class declares them, so _level has to be
// declared before _isCageLevel and _grid, which read it.
Board::Board(Ref<LevelVO> level)
    : _level(std::move(level)), _isCageLevel(_level->mode == GameModel::CAGE_MODE), _grid(createCellMatrix()),
      _scroll(*this) {}

BoardGrid Board::createCellMatrix() const {
    // Without rows there is no front() to take the width from, so the grid is 0 by 0.
    if (_level->layout.empty())
        return {0, 0};
    return {static_cast<int>(_level->layout.front().size()), static_cast<int>(_level->layout.size()) + ROWS_OFFSET};
}

void Board::setUp() {
    Sprite::setUp();
    touchable = false;
    _utils = make<BoardUtils>(*this);
    _dropSystem = make<DropSystem>(*this);
    _refillSystem = make<RefillSystem>(*this);
    // Some systems are also kept in members, for the calls passed on to them; this list is what
    // onDispose takes down.
    _systems = {_utils,
                _dropSystem,
                _refillSystem,
                make<DestroySystem>(*this),
                make<InputSystem>(*this),
                make<HelpersSystem>(*this)};
    _endingSystem = make<EndingSystem>(*this);
    _systems.push_back(_endingSystem);
    on(BoardEvent::START_ENGINE, this, &Board::startEngine);
    Context::dispatcher().on(GameEvent::GAME_STARTED, this, &Board::startBoard);

    _aimContainer = addChildAt(make<Sprite>(), 0);
    _animationsContainer = add<Sprite>();
    createBoard();
    _utils->unlockFreeze();
    _systems.push_back(make<RigUtils>(*this));
}

void Board::createBoard() {
    _refillSystem->applyLayout();
    if (_isCageLevel)
        delayedCall(BEFORE_SWING, {this, &Board::alignPivotAroundCage});
}

void Board::alignPivotAroundCage() {
    _scroll.swingBoard();
}

PhysicsWorld* Board::physicSpace() const {
    return _dropSystem->physicSpace();
}

void Board::setBoardPosition(bool instantSet) {
    _scroll.update(instantSet);
    // After a jump the visibility is put right at once; otherwise it could be several frames until
    // the next pass of the main loop.
    if (instantSet && !_isCageLevel)
        hideInvisibleBubbles();
}

void Board::showAllBubbles() {
    for (const Ref<Bubble>& bubble : _grid.bubbles())
        bubble->changeBubbleVisibility(true);
}

void Board::coverPots() {
    _dropSystem->coverPots();
}

void Board::unCoverPots(bool isFinal) {
    if (isFinal)
        _dropSystem->unCoverAllPots();
    else
        _dropSystem->unCoverPots();
}

void Board::initShootSystem(Ref<Sprite> frame, Ref<Cannon> cannon) {
    _frame = std::move(frame);
    _cannon = std::move(cannon);
    _systems.push_back(make<ShootSystem>(*this));
}

void Board::onDispose() {
    // The count is kept in the game model and not in the board, so it would otherwise carry over
    // into the next level.
    Context::gameModel().consecutivePops = 0;
    // Detached before the systems go, as onMainLoop calls into them.
    runtime().off(Event::ENTER_FRAME, this, &Board::onMainLoop);
    for (const Ref<Object>& system : _systems)
        system->dispose();
    // The systems have gone, and with them the toolbox, so the fire mode is not shown again; the pots outlive them
    // just long enough to lose their lids, and their side pots take the price the lids led to.
    unCoverPots(true);
    _dropSystem->disposePots();
    Context::dispatcher().off(this);
    off(this);
    stopEngine();
    Sprite::onDispose();
    _grid.clear();
    flies.clear();
}

void Board::raiseAnimations() {
    addChild(_animationsContainer);
}

void Board::startBoard() {
    // The exchange gives back the old value, so a repeated GAME_STARTED creates no second physics
    // space and no second frame listener.
    if (std::exchange(_playing, true))
        return;
    _dropSystem->createPhysicSpace();
    InputSystem::instance()->disabled = false;
    ShootSystem::instance()->setDisabled(false);
    runtime().on(Event::ENTER_FRAME, this, &Board::onMainLoop);
}

std::string_view Board::mode() const {
    return InputSystem::instance() ? InputSystem::instance()->mode() : InputSystem::NORMAL_MODE;
}

void Board::startEngine() {
    // The exchange stands last, so the flag is set only for a board that has a layout and is
    // playing. Further START_ENGINE events before the tick end here, and all of them together lead
    // to one BOARD_STABLE.
    if (_level->layout.empty() || !_playing || std::exchange(_engineRunning, true))
        return;
    InputSystem::instance()->locked = true;
    delayedCall(frames(1), {this, &Board::onEngineTick});
}

void Board::onEngineTick() {
    // Comes before the event, so that a listener to BOARD_STABLE finds the input unlocked and can
    // start the engine again.
    stopEngine();
    _playing = true;
    _utils->dispatchBoardEvent(BoardEvent::BOARD_STABLE);
}

void Board::stopEngine() {
    _engineRunning = false;
    // onDispose calls this after the systems have been disposed of, so there may be no instance
    // left.
    if (InputSystem* input = InputSystem::instance())
        input->locked = false;
}

std::vector<CellVO*> Board::getBelowCells(const CellVO& cell, bool markAsChecked, bool onlyWithBubbles) {
    std::vector<CellVO*> below;
    for (const GridPos place : _grid.getPlaces(cell.row, cell.column)) {
        CellVO* candidate = place.row > cell.row ? _grid.cell(place.row, place.column) : nullptr;
        // With markAsChecked a cell is returned the first time only: the exchange marks it and
        // skips it if it was marked before. An empty cell is marked as well, even when
        // onlyWithBubbles then leaves it out.
        if (!candidate || (markAsChecked && std::exchange(candidate->isChecked, true)))
            continue;
        if (!onlyWithBubbles || candidate->bubble)
            below.push_back(candidate);
    }
    return below;
}

std::vector<CellVO*> Board::getAdjacentCells(const CellVO& cell) {
    return _grid.getAdjacentCells(cell.row, cell.column);
}

Ref<PhysicsBody> Board::dropBubble(Bubble& bubble, Point velocity, bool remaining) {
    return _dropSystem->dropBubble(bubble, velocity, remaining);
}

BubbleList Board::droppedBubbles() const {
    return _dropSystem->droppedBubbles();
}

const std::vector<Ref<Pot>>& Board::pots() const {
    return _dropSystem->pots();
}

void Board::checkPotFall() {
    _dropSystem->checkPotFall();
}

void Board::checkGameEnding() {
    _endingSystem->checkGameEnding();
}

void Board::finishBoard() {
    _endingSystem->finishBoard();
}

void Board::emptyPool() {
    // Once for a board, however often the finale runs.
    if (!std::exchange(_isPoolEmptied, true))
        ShootSystem::instance()->emptyPool();
}

void Board::onMainLoop() {
    _dropSystem->update();
    _endingSystem->checkFinaleOver();
    // _frameCount runs from 0 to 5, so the pass comes on frames 1, 7, 13 and so on. It stops once
    // the game is ending, and bubbles shown for the finale are not hidden again from here.
    if (!gameIsEnding && _frameCount == 0)
        hideInvisibleBubbles();
    if (_isCageLevel)
        checkAreBubblesInBounds();
    _frameCount = (_frameCount + 1) % FRAMES_PER_VISIBILITY_PASS;
}

void Board::hideInvisibleBubbles() {
    const Matrix toStage = transformTo(nullptr);
    for (const auto& [place, bubble] : bubbleDictionary()) {
        const bool isNearView = toStage.apply(bubble->position()).y > HIGHEST_DRAWN_Y;
        // Acts only when the state has to change. A bubble at y = -140 is hidden unless it is due
        // to drop, and one at exactly -130 counts as out of view; toDrop holds back the hiding,
        // never the showing.
        if (isNearView != bubble->visible && (isNearView || !bubble->toDrop))
            bubble->changeBubbleVisibility(isNearView);
    }
}

/// What the swing carries into a wall, the top or the launcher is crushed.
void Board::checkAreBubblesInBounds() {
    constexpr double RADIUS = Bubble::BUBBLE_WALL_COLLISION_OFFSET;
    const Rectangle walls = Background::BOUNDS.value_or(Rectangle{});
    const double bottom = _cannon->origin().y - LAUNCHER_CLEARANCE;
    // With walls at 0 and 600 and a RADIUS of 20, say, a bubble at x = 26 is out, as its edge at 6
    // is below 7, while one at x = 581 is still in, as 601 is not above 601.
    const auto isOut = [&](Point point) {
        return point.x - RADIUS < walls.left() + LEFT_WALL_TOLERANCE ||
               point.x + RADIUS > walls.right() + RIGHT_WALL_TOLERANCE || point.y + RADIUS > bottom ||
               point.y - RADIUS < SetupMap::BOARD_OFFSET.y;
    };

    const Matrix toStage = transformTo(nullptr);
    BubbleList crushed;
    // Gathered first and popped after the loop, since a pop may change the dictionary being
    // walked. The cage itself is never crushed.
    for (const auto& [place, bubble] : bubbleDictionary())
        if (isOut(toStage.apply(bubble->position())) && !bubble->is(Bubble::CAGE_TYPE))
            crushed.push_back(bubble);
    // One pop may dispose of another bubble in the list, so each is tested just before its turn.
    for (const Ref<Bubble>& bubble : crushed)
        if (!bubble->isDisposed())
            bubble->popSilently();
    // One pass serves the whole batch, and frames in which nothing was crushed skip it.
    if (!crushed.empty())
        _utils->dropBubbles();
}

} // namespace lumbrook
