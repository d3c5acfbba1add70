#include "single/view/game/elements/taskBubbles/MultiBubble.h"

#include "platform/display/Image.h"
#include "single/model/vos/SlotVO.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"

namespace lumbrook {

void MultiBubble::setUp() {
    Element::setUp();
    _board = dynamic_cast<Board*>(parent());
    setShape();
    // Under everything else of its container, the aiming layer too.
    if (parent())
        parent()->setChildIndex(this, 0);
}

Point MultiBubble::center() const {
    return _bubble ? Point{_bubble->width() / 2, _bubble->height() / 2} : Point();
}

void MultiBubble::addBubble(int row, int column) {
    if (connectedBubbles.empty())
        connectedBubbles.push_back(place());
    if (!grid().cell(row, 0))
        grid().addRow(row); // And the one after it.
    // A cell beyond the end of its row is left out.
    if (grid().cell(row, column))
        connectedBubbles.push_back({row, column});
}

void MultiBubble::addShapeOfType() {
    for (const GridPos covered : shape())
        if (covered != place())
            addBubble(covered.row, covered.column);
}

void MultiBubble::drop() {
    if (!std::exchange(isExploded, true))
        pop();
}

std::vector<GridPos> MultiBubble::shape() const {
    return coveredPlaces(type(), place(), grid().isShorterRow(_row));
}

void MultiBubble::centerPivot() {
    Element::centerPivot();
    // Its own cell's middle: the picture spreads from there over the others, to the right and down.
    _bubble->pivotX = PICTURE_PIVOT.x;
    _bubble->pivotY = PICTURE_PIVOT.y;
}

} // namespace lumbrook
