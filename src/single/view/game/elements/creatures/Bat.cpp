/*
 * Flies to a random free cell, or falls when off the grid or when none is free.
 */
#include "single/view/game/elements/creatures/Bat.h"

#include "core/utils/ArrayUtil.h"
#include "single/view/game/Board.h"

namespace lumbrook {

namespace {

constexpr double FLIGHT_FRAMES = 20;

} // namespace

void Bat::drop() {
    const std::optional<CellVO*> perch = isInGrid() ? ArrayUtil::getRandomElement(findFreeCells(true)) : std::nullopt;
    if (!perch)
        return Element::drop();
    // Must come before the move, while it still has its old row and column.
    grid().unregisterBubble(this);
    moveBubble((*perch)->row, (*perch)->column, (*perch)->position, {}, FLIGHT_FRAMES);
    grid().registerBubble(this);
}

} // namespace lumbrook
