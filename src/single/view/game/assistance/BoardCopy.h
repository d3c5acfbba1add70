#pragma once

#include "platform/display/Geometry.h"
#include "single/model/vos/BubbleTypes.h"
#include "single/model/vos/GridPos.h"

#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace lumbrook {

class Board;

/// A plain copy of the board, on which the assistance counts matches and tries shots without touching the real one.
class BoardCopy : public BubbleTypes {
public:
    struct Piece {
        GridPos place;
        int color = 0;
        Type type = NORMAL_TYPE;
        bool isMatchable = true;
        bool isFrozen = false;
        bool isProtected = false;
        std::vector<GridPos> cells; // All that it covers; just its place when left empty.
        bool isMarked = false;      // By the search in progress.

        /// Looser than isMatchable: what is shielded now will have to be matched in the end.
        bool isPredictionMatchable() const;
    };
    using Pieces = std::vector<Piece*>;
    using Test = std::function<bool(const Piece&)>;

    explicit BoardCopy(Board& board);
    BoardCopy(bool isFirstRowShorter, const std::vector<Piece>& pieces);
    BoardCopy(const BoardCopy&) = delete;
    BoardCopy& operator=(const BoardCopy&) = delete;

    Piece& add(Piece piece);
    void remove(const Piece& piece);

    /// Null for an empty cell.
    Piece* at(GridPos place) const;
    /// Each once, row by row.
    Pieces pieces() const;
    /// What stands in a cell and, clockwise from the east, around it.
    Pieces around(GridPos place) const;
    /// The same for every cell that a piece covers, each once.
    Pieces around(const Piece& piece) const;
    std::vector<GridPos> emptyPlacesAround(GridPos place) const;
    bool isShorterRow(int row) const { return (row % 2 == 0) == _isFirstRowShorter; }

    /// Marks and returns the unmarked pieces that pass a test and are connected, through one another, to some seeds.
    Pieces flood(Pieces seeds, const Test& joins);
    void clearMarks();

    /// How many well-aimed shots would clear the board: one for each group, bomb cluster and chain of ladybugs.
    int checkNumOfMatches();
    /// The shots needed for the lone bubbles that touch a cage, at two each.
    int checkCageSingleMatchesNum();
    /// Takes out what hangs neither from an anchor nor, with `topHolds`, from the top row.
    void removeLoosePieces(bool topHolds);

    int lastBubbleRow = 0;

private:
    void markLadybugChain(Piece& ladybug);

    bool _isFirstRowShorter;
    std::deque<Piece> _pieces;
    std::map<GridPos, Piece*> _cells;
    Pieces _hangers;
};

} // namespace lumbrook
