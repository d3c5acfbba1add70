#pragma once

#include <array>
#include <compare>

namespace lumbrook {

/// A place in the board's offset grid, which need not exist. Places sort by row, then by column.
struct GridPos {
    int row = 0;
    int column = 0;

    auto operator<=>(const GridPos&) const = default;
};

/// A place itself, then its six neighbours clockwise from the east. A shorter row sits half a cell to the right.
constexpr std::array<GridPos, 7> placesAround(GridPos place, bool isShorterRow) {
    const auto [row, column] = place;
    const int right = isShorterRow ? column + 1 : column;
    return {{place,
             {row, column + 1},
             {row + 1, right},
             {row + 1, right - 1},
             {row, column - 1},
             {row - 1, right - 1},
             {row - 1, right}}};
}

} // namespace lumbrook
