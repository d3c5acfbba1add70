#pragma once

#include "platform/display/Geometry.h"
#include "single/model/vos/BubbleTypes.h"
#include "single/model/vos/GridPos.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <set>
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
        bool isHanger = false;      // An anchor that holds bubbles up: a bee or a cage, though not a frog.
        // Marks of the search in progress.
        bool isPopped = false;
        bool isExplosionCounted = false; // A bomb or a ladybug already counted as a match.

        /// Looser than isMatchable: what is shielded now will have to be matched in the end.
        bool isPredictionMatchable() const;
    };
    using Pieces = std::vector<Piece*>;
    using Test = std::function<bool(const Piece&)>;
    /// A cell next to another: its piece, or null when it is empty.
    struct Neighbour {
        GridPos place;
        Piece* piece = nullptr;
    };
    using Offsets = std::array<GridPos, 7>;

    /// The cell itself, then clockwise from the east, as {row offset, column offset}; rows grow downwards.
    static constexpr Offsets clockWiseEven{
        {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}}}; // Shorter rows.
    static constexpr Offsets clockWiseOdd{{{0, 0}, {0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}}}; // Full rows.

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
    bool isShorterRow(int row) const { return (row % 2 == 0) == _isFirstRowShorter; }

    /// The cells around one within reach: none beyond two rows below the last occupied one, nor outside its row.
    /// Plain, the pieces not popped in cells not checked yet; `includeEmptySpaces` adds the empty cells not checked
    /// yet and the popped pieces; `emptySpacesOnly` gives only the empty cells, checked or not. `markAsChecked` notes
    /// every cell given, and every cell of a piece given.
    std::vector<Neighbour> getNeighbours(int row, int column, bool markAsChecked = false,
                                         bool includeEmptySpaces = false, bool emptySpacesOnly = false);
    /// The same around every cell of a piece, one after the other.
    std::vector<Neighbour> getNeighboursByBubble(const Piece& piece, bool markAsChecked = false,
                                                 bool includeEmptySpaces = false, bool emptySpacesOnly = false);
    /// The pieces not popped in a cell and around it, whatever their colour.
    Pieces getSameGroupNeighbours(int row, int column) const;
    /// Those of them of a colour, added to a list unless they are in it already.
    Pieces getSameColoredNeighboursByPosition(int row, int column, int color, Pieces* list = nullptr) const;

    /// Marks and returns the unmarked pieces that pass a test and are connected, through one another, to some seeds.
    Pieces flood(Pieces seeds, const Test& joins);
    /// Clears every mark, and the checked cells.
    void unpopBubbles();

    /// How many well-aimed shots would clear the board: one for each group, bomb cluster and chain of ladybugs.
    int checkNumOfMatches();
    /// The shots needed for the lone bubbles that touch a cage, at two each.
    int checkCageSingleMatchesNum();
    /// What hangs neither from an anchor nor, with `topHolds`, from the top row. A loose anchor leaves `hangers`.
    Pieces checkForLooseBubbles(bool topHolds);
    /// Takes out what checkForLooseBubbles() finds.
    void removeLoosePieces(bool topHolds);

    int lastBubbleRow = 0;
    Pieces hangers; // The anchors, and the frogs.
    std::set<GridPos> checkedDictionary;

private:
    void markBombCluster(Piece& bomb);
    void markLadybugChain(Piece& ladybug);

    bool _isFirstRowShorter;
    std::deque<Piece> _pieces;
    std::map<GridPos, Piece*> _cells;
};

} // namespace lumbrook
