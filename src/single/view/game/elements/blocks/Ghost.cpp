#include "single/view/game/elements/blocks/Ghost.h"

#include "core/utils/ArrayUtil.h"
#include "single/view/game/Board.h"

namespace lumbrook {

void Ghost::setUp() {
    grid().hangers.push_back(ref(this));
    Element::setUp();
}

void Ghost::moveBubble(int row, int column, Point destination, Action onComplete, double moveTime, double delay,
                       Ease ease) {
    // Whoever moves it has taken it out of the grid, and so out of the hangers.
    if (!ArrayUtil::arrayContainsValue(grid().hangers, ref(this)))
        grid().hangers.push_back(ref(this));
    Element::moveBubble(row, column, destination, std::move(onComplete), moveTime, delay, ease);
}

} // namespace lumbrook
