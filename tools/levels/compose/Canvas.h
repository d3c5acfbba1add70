#pragma once

#include "compose/Shapes.h"
#include "platform/runtime/SeededRandom.h"
#include "single/model/vos/GridPos.h"

namespace lumbrook::levels {

using Places = std::vector<GridPos>;

/// A board in the making: shapes stacked from the top down, then coloured, then furnished with goals and elements.
class Canvas {
public:
    struct Cell {
        int region = 0; // The cells of a region share a colour. 0 is an empty cell.
        int color = 0;
        bool isSeat = false;
        std::string code; // What has taken the plain bubble's place.
    };

    Canvas(const std::vector<const Shape*>& stack, const Shape& pattern);

    /// Gives the regions colours from 1 to `colorCount`, so that neighbours differ and all are used about equally.
    void paint(int colorCount, SeededRandom& random);
    /// Exchanges two colours in the right half.
    void counterchange(int one, int other);

    int height() const { return static_cast<int>(_rows.size()); }
    bool isShorterRow(int row) const { return _rows[row].size() < Shape::LONG_ROW; }
    bool contains(GridPos place) const;
    Cell& operator[](GridPos place) { return _rows[place.row][place.column]; }
    const Cell& operator[](GridPos place) const { return _rows[place.row][place.column]; }
    bool isPlain(GridPos place) const;

    /// The places that hold something.
    Places filled() const;
    /// Those of the six around a place that hold something.
    Places neighbours(GridPos place) const;
    GridPos mirror(GridPos place) const;
    /// In steps from cell to cell.
    int distance(GridPos from, GridPos to) const;

    std::vector<std::vector<std::string>> slotCodes() const;

private:
    void absorbStrays();

    std::vector<std::vector<Cell>> _rows;
};

} // namespace lumbrook::levels
