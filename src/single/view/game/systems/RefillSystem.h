#pragma once

#include "platform/runtime/Object.h"
#include "single/model/vos/BubbleObject.h"

namespace lumbrook {

class Board;

/// Fills the board: from the level's layout at the start, and from a snapshot for an undo. The board makes one and
/// disposes it with itself.
class RefillSystem : public Object {
public:
    explicit RefillSystem(Board& board) : _board(board) {}

    /// Makes every item of the level's layout.
    void applyLayout();
    /// Takes everything off the board without a trace.
    void clearLayout();
    /// Makes again every item of an undo's records.
    void loadLayout(const std::vector<BubbleObject>& records);

private:
    Board& _board;
};

} // namespace lumbrook
