/*
 * Turns the lowest occupied row into a y for the board and moves the board there, at once or by
 * tween. update() stores the row and the scroll position on the board, derives `_target` from them
 * and picks a lift or a drop. A cage level takes another path: its y is fixed, and swingBoard()
 * rotates the board around a point above the cage.
 */
#include "single/view/game/board/BoardScroll.h"

#include "core/utils/MathUtil.h"
#include "single/controller/SetupMap.h"
#include "single/view/game/Board.h"
#include "single/view/game/Bubble.h"

namespace lumbrook {

namespace {

constexpr double R = SetupMap::RATIO;
// The top margin once rows lie beyond the visible ones, and how far below the margin the board may rest.
constexpr double SCROLLED_TOP_OFFSET = -13;
constexpr double MOST_BELOW_TOP = 2;

constexpr double LIFT_SPEED = 2; // Units a frame.
constexpr double SHORT_DROP = 42;
constexpr double DROP_SPEED = 9;
constexpr double MIN_DROP_FRAMES = 40;
constexpr double SPRING_HEIGHT = 10;
constexpr Duration SPRING_TIME = frames(90);

} // namespace

// Y grows downwards, so a negative `boardPosition` raises the board: with the last row two past
// the visible ones it is -2, two slot heights up. The outer minimum keeps a short board from
// resting more than MOST_BELOW_TOP under the margin.
double BoardScroll::findBoardVerticalPosition(const Board& board) {
    const double margin = board.lastBubbleRow <= Board::VISIBLE_ROWS ? Board::TOP_VISIBLE_OFFSET : SCROLLED_TOP_OFFSET;
    const double top = margin * R + SetupMap::BOARD_OFFSET.y;
    return std::min(board.originalY + board.boardPosition * Bubble::BUBBLE_SLOT_SIZE.y + top, top + MOST_BELOW_TOP * R);
}

double BoardScroll::findBoardVerticalPosition(int lastBubbleRow, double originalY) {
    const double margin = lastBubbleRow <= Board::VISIBLE_ROWS ? Board::TOP_VISIBLE_OFFSET : SCROLLED_TOP_OFFSET;
    const double top = margin * R + SetupMap::BOARD_OFFSET.y;
    // Limited in the same way as in update(), so the forecast agrees with the position that the
    // board will take.
    const int boardPosition = std::min(Board::VISIBLE_ROWS - lastBubbleRow, static_cast<int>(SetupMap::BOARD_OFFSET.y));
    return std::min(originalY + boardPosition * Bubble::BUBBLE_SLOT_SIZE.y + top, top + MOST_BELOW_TOP * R);
}

void BoardScroll::update(bool instantSet) {
    // Returns before killTweensOf(), so an update in a cage level doesn't cut off a running swing.
    if (_board.isCageLevel()) {
        _board.y = _board.originalY + SetupMap::BOARD_OFFSET.y;
        return;
    }
    _board.lastBubbleRow = _board.grid().getLastRow();
    const int target = Board::VISIBLE_ROWS - _board.lastBubbleRow;
    // An instant set goes on even at an unchanged position, since `originalY` or an unfinished
    // tween may have left y elsewhere.
    if (_board.boardPosition == target && !instantSet)
        return;
    // Taken before the position is overwritten. If the last row goes from one to three past the
    // visible ones, the position falls from -1 to -3 and the change of 2 means a lift.
    const int change = _board.boardPosition - target;
    _board.boardPosition = std::min(target, static_cast<int>(SetupMap::BOARD_OFFSET.y));
    _target = findBoardVerticalPosition(_board);

    // An earlier move would otherwise go on pulling y towards its old target.
    killTweensOf(&_board);
    if (instantSet)
        _board.y = _target;
    else if (change > 0)
        liftBoard();
    else
        dropBoard();
}

void BoardScroll::liftBoard() {
    tween(&_board, frames(std::abs(_board.y - _target) / LIFT_SPEED)).y(_target);
}

// A short way takes a frame for each unit. A longer one takes at least 40 frames: 90 units need
// 40, 450 need 50. It stops SPRING_HEIGHT above the target, and the elastic tween covers the rest.
void BoardScroll::dropBoard() {
    const double way = std::abs(_target - _board.y);
    if (way == 0)
        return;
    if (way < SHORT_DROP) {
        tween(&_board, frames(way)).y(_target).ease(ease::LINEAR);
        return;
    }
    tween(&_board, frames(std::max(MIN_DROP_FRAMES, way / DROP_SPEED)))
        .y(_target - SPRING_HEIGHT)
        .ease(ease::LINEAR)
        .onComplete({&_board, [this] { tween(&_board, SPRING_TIME).y(_target).ease(ease::ELASTIC_OUT); }});
}

void BoardScroll::swingBoard() {
    const BubbleList bubbles = _board.grid().bubbles();
    const auto cage = std::ranges::find(bubbles, Bubble::CAGE_TYPE, &Bubble::type);
    if (cage == bubbles.end())
        return;
    const Point pivot{_board.grid().getCellPosition((*cage)->row(), (*cage)->column()).x, -Bubble::BUBBLE_SLOT_SIZE.y};
    const Point shift = pivot - Point{_board.pivotX, _board.pivotY};
    _board.pivotX = pivot.x;
    _board.pivotY = pivot.y;
    // It stays where it is on the screen.
    _board.x += shift.x;
    // Goes into `originalY` rather than y, because update() computes y afresh from it.
    _board.originalY += shift.y;
    update(true);

    const LevelVO& level = _board.levelVO();
    const double range = MathUtil::degreesToRadians(level.cageRange);
    // A range of 20 at a speed of 50 gives 40 frames from the middle to one side, and the full way
    // across then takes 80. The absolute value keeps the time positive when a negative range
    // starts the swing to the other side.
    const Duration halfSwing = frames(std::abs(100.0 / level.cageSpeed * level.cageRange));
    tween(&_board, halfSwing).rotation(range).onComplete({&_board, [this, range, halfSwing] {
                                                              tween(&_board, halfSwing * 2)
                                                                  .rotation(-range)
                                                                  .ease(ease::QUAD_IN_OUT)
                                                                  .repeat(Animation::FOREVER)
                                                                  .yoyo();
                                                          }});
}

} // namespace lumbrook
