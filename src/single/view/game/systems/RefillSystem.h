#pragma once

#include "single/model/vos/BubbleObject.h"

namespace lumbrook {

class Board;

/// Fills the board: from the level's layout at the start, and from a snapshot for an undo.
namespace RefillSystem {

void applyLayout(Board& board);
/// Takes everything off the board without a trace.
void clearLayout(Board& board);
void loadLayout(Board& board, const std::vector<BubbleObject>& records);

} // namespace RefillSystem

} // namespace lumbrook
