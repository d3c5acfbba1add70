#pragma once

#include "core/utils/Alignment.h"
#include "platform/display/Sprite.h"

namespace lumbrook {

/// A container that lays its children out in a column, a row or a grid whenever one comes or goes. It does not notice
/// a child that changes its size: call invalidate() then.
class Group : public Sprite {
public:
    enum Layout { VERTICAL_LAYOUT, HORIZONTAL_LAYOUT, TILE_LAYOUT };
    enum Orientation { COLUMNS_ORIENTATION, ROWS_ORIENTATION };
    // The ids of the layouts and the orientations, in the order of their enums.
    static constexpr std::array<std::string_view, 3> LAYOUT_IDS = {"verticalLayout", "horizontalLayout", "tileLayout"};
    static constexpr std::array<std::string_view, 2> ORIENTATION_IDS = {"columnsOrientation", "rowsOrientation"};

    /// `align` lines the children of a row or a column up with one another.
    explicit Group(Layout layout, double gap = 0, Alignment align = {})
        : _layout(layout), _align(align), _gap{gap, gap} {}

    Layout layout() const { return _layout; }
    /// Puts every child back at (0, 0) first.
    void setLayout(Layout layout);

    /// Tiles fill row after row of that many columns (3 unless set), or column after column of that many rows.
    /// A count of 0 never wraps.
    void setRequestedColumns(int columns) { setTiling(COLUMNS_ORIENTATION, _requestedColumns, columns); }
    void setRequestedRows(int rows) { setTiling(ROWS_ORIENTATION, _requestedRows, rows); }
    int requestedColumns() const { return _requestedColumns; }
    int requestedRows() const { return _requestedRows; }
    Orientation orientation() const { return _orientation; }

    double horizontalGap() const { return _gap.x; }
    double verticalGap() const { return _gap.y; }
    void setHorizontalGap(double gap) { change(_gap.x, gap); }
    void setVerticalGap(double gap) { change(_gap.y, gap); }
    /// Unless 0, the size that every child counts as.
    void setStandardWidth(double width) { change(_standardSize.x, width); }
    void setStandardHeight(double height) { change(_standardSize.y, height); }
    double standardWidth() const { return _standardSize.x; }
    double standardHeight() const { return _standardSize.y; }

    // These lay out in any case, also when there was nothing to remove.
    void removeChild(Ptr<DisplayObject> child, bool dispose = false);
    /// Null when the index lies outside the children.
    Ref<DisplayObject> removeChildAt(int index, bool dispose = false);

    /// To whole units.
    void move(double toX, double toY);
    /// Lays out again in the next frame.
    void invalidate();

protected:
    void onChildrenChanged() override;

private:
    void change(double& setting, double value);
    void setTiling(Orientation orientation, int& setting, int cellsPerLine);
    Point sizeOf(const DisplayObject& child) const;
    void layOut();
    void layOutLine();
    void layOutTiles();

    Layout _layout;
    Alignment _align;
    Point _gap;
    Point _standardSize;
    Orientation _orientation = COLUMNS_ORIENTATION;
    int _requestedRows = 0;
    int _requestedColumns = 3;
};

} // namespace lumbrook
