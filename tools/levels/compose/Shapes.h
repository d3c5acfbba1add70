#pragma once

#include "Support.h"

namespace lumbrook::levels {

/// A hand-drawn piece of a board, or a pattern to colour one with. `shapes/figures.txt` explains the cells.
struct Shape {
    enum class Kind { Figure, Crown, Band, Fringe, Hood, Skirt, Pattern };

    static constexpr char NOTHING = '.';
    static constexpr char PATTERNED = 'o';
    static constexpr char CAGE = '@';
    static constexpr int LONG_ROW = 11;

    Kind kind = Kind::Figure;
    std::string name;
    std::vector<std::string> rows; // Both halves, a character for each cell.

    int height() const { return static_cast<int>(rows.size()); }
    /// Whether its last row interlocks with the first of the other, and touches it.
    bool carries(const Shape& lower) const;
};

/// Every shape in the files of a folder.
std::vector<Shape> readShapes(const bake::Path& folder);

} // namespace lumbrook::levels
