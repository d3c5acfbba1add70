#pragma once

#include "single/model/vos/CellVO.h"
#include "single/model/vos/GridPos.h"

#include <deque>
#include <map>
#include <vector>

namespace lumbrook {

using BubbleList = std::vector<Ref<Bubble>>;

/// The board's offset rows of cells and the registry of what stands in them. Positions are the board's own.
///
/// Full rows of 11 cells alternate with shorter rows of 10. An item that covers several cells stands in each of them.
class BoardGrid {
public:
    static constexpr int MAX_COLUMNS = 11;
    // How far along a row getLastRow() looks.
    static constexpr int LAST_ROW_COLUMNS = 20;

    /// The length of the layout's first row decides which rows are the shorter ones.
    BoardGrid(int firstRowLength, int rowCount);

    bool isShorterRow(int row) const;
    Point getCellPosition(int row, int column) const;
    /// The lowest row that holds anything; 0 on an empty board.
    int getLastRow() const;

    /// Null where there is none.
    CellVO* cell(int row, int column);
    Ref<Bubble> bubbleAt(int row, int column) const;
    std::deque<std::vector<CellVO>>& cellMatrix() { return _cells; }
    const std::map<GridPos, Ref<Bubble>>& bubbleDictionary() const { return _registry; }
    /// Everything on the board, each once, row by row. A copy, so the board may change while it is walked.
    BubbleList bubbles() const;

    /// Enters a bubble in its cell, or in all its `connectedBubbles`, over whatever stood there. A place without a
    /// cell takes it too.
    void registerBubble(Ptr<Bubble> bubble);
    /// Takes a bubble out of the places that still hold it, and out of the hangers.
    void unregisterBubble(Ptr<Bubble> bubble);
    /// Empties a place of whatever it holds.
    void unregisterBubble(int row, int column);
    /// Makes sure that a row follows row `rowId`.
    void addRow(int rowId);
    void clear();

    // In these a cell comes first, then its neighbours clockwise from the east.
    std::array<GridPos, 7> getPlaces(int row, int column) const;
    std::vector<CellVO*> getAdjacentCells(int row, int column);
    BubbleList getNeighbours(int row, int column) const;
    /// Around every cell that the bubble covers, so with repeats.
    BubbleList getNeighboursByBubble(const Bubble& bubble) const;

    /// The bubbles in the two cells under a cell.
    BubbleList getBubblesBelow(int row, int column) const;
    /// The bubbles that a shot at a point could be touching.
    BubbleList findNearestBubbles(Point point) const;
    /// The nearest empty cell within two rings of a point, or null.
    CellVO* findNearestEmptySpot(Point point);

    /// What holds bubbles up besides row 0. Cages, ghosts and frogs add themselves.
    BubbleList hangers;

private:
    /// Leaves alone a cell or an entry that holds another bubble than `leaving`, unless that is null.
    void unregisterPlace(GridPos place, const Bubble* leaving);

    int _firstRowLength;
    std::deque<std::vector<CellVO>> _cells;
    std::map<GridPos, Ref<Bubble>> _registry;
};

} // namespace lumbrook
