/*
 * Places a group's children in a line or a grid, recomputing every position on each pass. Setters,
 * removals and child changes lead to layOut(), which picks the line or the tile pass; invalidate()
 * puts that off by a frame. Alignment applies to lines only.
 */
#include "core/ui/Group.h"

#include "core/utils/AlignUtil.h"
#include "platform/tween/Tween.h"

namespace lumbrook {

void Group::setLayout(Layout layout) {
    // A line pass writes only x or only y, so without this reset a row turned into a column could
    // keep its old x offsets.
    for (const auto& child : children())
        child->setPosition({});
    _layout = layout;
    layOut();
}

void Group::move(double toX, double toY) {
    AlignUtil::position(this, toX, toY);
}

void Group::invalidate() {
    delayedCall(frames(1), {this, &Group::layOut});
}

void Group::onChildrenChanged() {
    if (!isDisposed())
        layOut();
}

void Group::change(double& setting, double value) {
    setting = value;
    layOut();
}

// `setting` is the count that belongs to `orientation`; the other count is kept but unused until
// its own setter switches back.
void Group::setTiling(Orientation orientation, int& setting, int cellsPerLine) {
    _orientation = orientation;
    setting = cellsPerLine;
    layOut();
}

void Group::removeChild(Ptr<DisplayObject> child, bool dispose) {
    // A child of another parent is neither removed nor disposed of.
    if (child && child->parent() == this) {
        Sprite::removeChild(child);
        if (dispose)
            child->dispose();
    }
    layOut();
}

Ref<DisplayObject> Group::removeChildAt(int index, bool dispose) {
    // This reference keeps the child alive for the caller; with `dispose` set, it comes back
    // already disposed.
    Ref<DisplayObject> child = index >= 0 && index < numChildren() ? childAt(index) : nullptr;
    removeChild(child, dispose);
    return child;
}

Point Group::sizeOf(const DisplayObject& child) const {
    return {_standardSize.x != 0 ? _standardSize.x : child.width(),
            _standardSize.y != 0 ? _standardSize.y : child.height()};
}

void Group::layOut() {
    if (_layout == TILE_LAYOUT)
        layOutTiles();
    else
        layOutLine();
}

void Group::layOutLine() {
    Point next;
    for (const auto& child : children()) {
        if (_layout == HORIZONTAL_LAYOUT)
            child->x = next.x;
        else
            child->y = next.y;
        // Both axes advance, but only the layout's own is read: widths 30 and 50 with a gap of 10
        // put children at x 0 and 40.
        next = next + sizeOf(*child) + _gap;
    }
    AlignUtil::multiAlign(children(), _align);
}

void Group::layOutTiles() {
    Point cell;
    for (const auto& child : children()) {
        const Point size = sizeOf(*child);
        cell = {std::max(cell.x, size.x), std::max(cell.y, size.y)};
    }
    const Point step = cell + _gap;
    const int cellsPerLine = _orientation == ROWS_ORIENTATION ? _requestedRows : _requestedColumns;
    // Without children this may be 0, but then the loop that divides by it never runs.
    const int perLine = cellsPerLine > 0 ? cellsPerLine : numChildren();
    for (int index = 0; index < numChildren(); ++index) {
        int column = index % perLine;
        int row = index / perLine;
        // Index 5 with 3 per line is column 2, row 1; filling by columns makes it column 1, row 2.
        if (_orientation == ROWS_ORIENTATION)
            std::swap(column, row);
        childAt(index)->setPosition({column * step.x, row * step.y});
    }
}

} // namespace lumbrook
