#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

class Bubble;

/// One cell of the board. It keeps its address for as long as the board lives.
struct CellVO {
    int row = 0;
    int column = 0;
    Point position; // Its centre on the board.
    Ref<Bubble> bubble;
    bool isCageOccupied = false; // A cage's chain runs through it.
    bool isChecked = false;      // Visited by Board::getBelowCells() with marking.
};

} // namespace lumbrook
