#include "single/view/game/board/BoardScroll.h"

#include "core/utils/MathUtil.h"
#include "single/controller/SetupMap.h"
#include "single/view/game/Board.h"
#include "single/view/game/Bubble.h"

namespace lumbrook {

namespace {

// The board's y, from the top of the play area.
constexpr double RESTING_Y = 40.8;
constexpr double SCROLLED_Y = 16.9; // Less a row's height for each row beyond the visible ones.
constexpr double HANGING_Y = 39;

constexpr double LIFT_SPEED = 2; // Units a frame.
constexpr double SHORT_DROP = 42;
constexpr double DROP_SPEED = 9;
constexpr double MIN_DROP_FRAMES = 40;
constexpr double SPRING_HEIGHT = 10;
constexpr Duration SPRING_TIME = frames(90);

} // namespace

double BoardScroll::findBoardVerticalPosition(int lastBubbleRow) {
    const int hiddenRows = lastBubbleRow - Board::VISIBLE_ROWS;
    return SetupMap::BOARD_OFFSET.y +
           (hiddenRows > 0 ? SCROLLED_Y - hiddenRows * Bubble::BUBBLE_SLOT_SIZE.y : RESTING_Y);
}

void BoardScroll::update(bool instantSet) {
    if (_board.isCageLevel()) {
        _board.y = SetupMap::BOARD_OFFSET.y + HANGING_Y + _board.pivotY;
        return;
    }
    _board.lastBubbleRow = _board.grid().getLastRow();
    const double target = findBoardVerticalPosition(_board.lastBubbleRow);
    if (std::exchange(_target, target) == target && !instantSet)
        return;

    killTweensOf(&_board);
    if (instantSet)
        _board.y = target;
    else if (target < _board.y)
        liftBoard();
    else
        dropBoard();
}

void BoardScroll::liftBoard() {
    tween(&_board, frames((_board.y - _target) / LIFT_SPEED)).y(_target);
}

void BoardScroll::dropBoard() {
    const double way = _target - _board.y;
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
    _board.pivotX = _board.grid().getCellPosition((*cage)->row(), (*cage)->column()).x;
    _board.pivotY = -Bubble::BUBBLE_SLOT_SIZE.y;
    _board.x += _board.pivotX;
    update(true);

    const LevelVO& level = _board.levelVO();
    const double range = MathUtil::degreesToRadians(level.cageRange);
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
