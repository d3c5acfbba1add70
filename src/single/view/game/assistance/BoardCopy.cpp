/*
 * Holds a board as plain pieces and answers questions about it by flood fills over neighbouring
 * cells. The pieces live in one container, while a map leads from every covered cell to its piece,
 * so a piece of several cells is found from any of them. The searches share the marks on the
 * pieces: what one fill has taken, the next skips until unpopBubbles() clears the marks. The
 * counting methods and the search for loose pieces end with that clearing, while a bare flood()
 * leaves its marks behind.
 */
#include "single/view/game/assistance/BoardCopy.h"

#include "single/view/game/Board.h"
#include "single/view/game/Bubble.h"

#include <algorithm>

namespace lumbrook {

namespace {

constexpr int ROWS_IN_REACH_BELOW = 2;
constexpr int SHOTS_FOR_A_SINGLE = 2;

bool isAnchor(BubbleTypes::Type type) {
    return BubbleTypes::isBeeType(type) || type == BubbleTypes::CAGE_TYPE;
}

BoardCopy::Test predictedToMatch(int color) {
    return [color](const BoardCopy::Piece& piece) { return piece.color == color && piece.isPredictionMatchable(); };
}

} // namespace

// Neither isProtected nor isMatchable is consulted, so a shielded piece counts, but a frozen one
// does not.
bool BoardCopy::Piece::isPredictionMatchable() const {
    return !isFrozen && isMatchColor(color) &&
           !isAnyOf(type, COLLECT_FROG_TYPE, COLLECT_HEX_TYPE, COLLECT_RHOMBUS_TYPE, WOOD_TYPE);
}

BoardCopy::BoardCopy(Board& board) : _isFirstRowShorter(board.grid().isShorterRow(0)) {
    for (const Ref<Bubble>& bubble : board.grid().bubbles()) {
        add({.place = bubble->place(),
             .color = bubble->color(),
             .type = bubble->type(),
             .isMatchable = bubble->isMatchable(),
             .isFrozen = bubble->isFrozen(),
             .isProtected = bubble->isProtected(),
             .cells = bubble->connectedBubbles});
    }
    // Neither add() nor remove() keeps this row up to date, so a caller that changes the copy
    // later has to set it again.
    lastBubbleRow = board.lastBubbleRow;
}

BoardCopy::BoardCopy(bool isFirstRowShorter, const std::vector<Piece>& pieces) : _isFirstRowShorter(isFirstRowShorter) {
    for (const Piece& piece : pieces)
        lastBubbleRow = std::max(lastBubbleRow, add(piece).place.row);
}

// A deque does not move its elements when it grows at the end, so the pointers kept in the cells
// and in hangers stay valid.
BoardCopy::Piece& BoardCopy::add(Piece piece) {
    if (piece.cells.empty())
        piece.cells = {piece.place};
    // Worked out from the type, whatever the caller put there.
    piece.isHanger = isAnchor(piece.type);
    Piece& added = _pieces.emplace_back(std::move(piece));
    for (const GridPos cell : added.cells)
        _cells[cell] = &added;
    if (added.isHanger || added.type == COLLECT_FROG_TYPE)
        hangers.push_back(&added);
    return added;
}

// Only the cells are freed. The piece itself stays in storage, so callers can go on using pointers
// to it while they remove others.
void BoardCopy::remove(const Piece& piece) {
    for (const GridPos cell : piece.cells)
        _cells.erase(cell);
}

BoardCopy::Piece* BoardCopy::at(GridPos place) const {
    const auto found = _cells.find(place);
    return found == _cells.end() ? nullptr : found->second;
}

BoardCopy::Pieces BoardCopy::pieces() const {
    Pieces found;
    for (const auto& [place, piece] : _cells) {
        // A piece of three cells is met three times in the map, and only its first cell lets it
        // in.
        if (place == piece->cells.front())
            found.push_back(piece);
    }
    return found;
}

// A piece that covers two of these cells is listed twice. The overload for a piece drops such
// repeats, and flood() skips them by their marks.
BoardCopy::Pieces BoardCopy::around(GridPos place) const {
    Pieces found;
    for (const GridPos each : placesAround(place, isShorterRow(place.row))) {
        if (Piece* piece = at(each))
            found.push_back(piece);
    }
    return found;
}

BoardCopy::Pieces BoardCopy::around(const Piece& piece) const {
    Pieces found;
    for (const GridPos cell : piece.cells) {
        for (Piece* neighbour : around(cell)) {
            if (std::ranges::find(found, neighbour) == found.end())
                found.push_back(neighbour);
        }
    }
    return found;
}

std::vector<BoardCopy::Neighbour> BoardCopy::getNeighbours(int row, int column, bool markAsChecked,
                                                           bool includeEmptySpaces, bool emptySpacesOnly) {
    std::vector<Neighbour> found;
    for (const GridPos offset : isShorterRow(row) ? clockWiseEven : clockWiseOdd) {
        const GridPos place{row + offset.row, column + offset.column};
        const bool isInReach = place.row >= 0 && place.row <= lastBubbleRow + ROWS_IN_REACH_BELOW &&
                               place.column >= 0 && place.column < Board::MAX_COLUMNS - isShorterRow(place.row);
        if (!isInReach)
            continue;
        Piece* piece = at(place);
        const bool isChecked = checkedDictionary.contains(place);
        // emptySpacesOnly is looked at first, so it overrides includeEmptySpaces.
        const bool isWanted = emptySpacesOnly      ? !piece
                              : includeEmptySpaces ? !isChecked
                                                   : piece && !piece->isPopped && !isChecked;
        if (!isWanted)
            continue;
        found.push_back({place, piece});
        // Marking inside the loop already affects the cells still to come, so a wide piece that
        // touches several of them is given once.
        if (markAsChecked) {
            checkedDictionary.insert(place);
            for (const GridPos cell : piece ? piece->cells : std::vector<GridPos>{})
                checkedDictionary.insert(cell);
        }
    }
    return found;
}

std::vector<BoardCopy::Neighbour> BoardCopy::getNeighboursByBubble(const Piece& piece, bool markAsChecked,
                                                                   bool includeEmptySpaces, bool emptySpacesOnly) {
    std::vector<Neighbour> found;
    for (const GridPos cell : piece.cells) {
        const std::vector<Neighbour> around =
            getNeighbours(cell.row, cell.column, markAsChecked, includeEmptySpaces, emptySpacesOnly);
        found.insert(found.end(), around.begin(), around.end());
    }
    return found;
}

BoardCopy::Pieces BoardCopy::getSameGroupNeighbours(int row, int column) const {
    Pieces found = around(GridPos{row, column});
    std::erase_if(found, [](const Piece* piece) { return piece->isPopped; });
    return found;
}

BoardCopy::Pieces BoardCopy::getSameColoredNeighboursByPosition(int row, int column, int color, Pieces* list) const {
    Pieces found;
    for (Piece* piece : getSameGroupNeighbours(row, column)) {
        // The list serves as memory between calls: only pieces new to it are returned, so a caller
        // can grow a group until nothing comes back.
        if (piece->color != color || (list && std::ranges::count(*list, piece)))
            continue;
        found.push_back(piece);
        if (list)
            list->push_back(piece);
    }
    return found;
}

// Breadth-first: the group is its own queue, and each admitted piece brings its neighbours to the
// end of it. The seeds have to pass the test too. The mark is set on admission, so no piece enters
// twice, and a fill whose only seed is already marked comes back empty.
BoardCopy::Pieces BoardCopy::flood(Pieces seeds, const Test& joins) {
    Pieces group;
    const auto admit = [&](const Pieces& candidates) {
        for (Piece* piece : candidates) {
            if (!piece->isPopped && joins(*piece)) {
                piece->isPopped = true;
                group.push_back(piece);
            }
        }
    };
    admit(seeds);
    for (std::size_t i = 0; i < group.size(); ++i)
        admit(around(*group[i]));
    return group;
}

void BoardCopy::unpopBubbles() {
    for (Piece& piece : _pieces)
        piece.isPopped = piece.isExplosionCounted = false;
    checkedDictionary.clear();
}

// Three touching reds, two touching blues and a lone green, all matchable, give 2. The fill from
// the first red marks the other two, which are then passed over, and the green makes a group of
// one, which adds nothing. Marks left by an earlier flood() would hide groups, so they must be
// clear on entry.
int BoardCopy::checkNumOfMatches() {
    int matches = 0;
    for (Piece* piece : pieces()) {
        if (piece->isPopped)
            continue;
        if (piece->type == BOMB_TYPE && !piece->isExplosionCounted) {
            markBombCluster(*piece);
            ++matches;
        } else if (piece->type == LADYBUG_TYPE && !piece->isExplosionCounted) {
            markLadybugChain(*piece);
            ++matches;
        }
        if (piece->isPredictionMatchable() && flood({piece}, predictedToMatch(piece->color)).size() >= 2)
            ++matches;
    }
    unpopBubbles();
    return matches;
}

void BoardCopy::markBombCluster(Piece& bomb) {
    // Set before the recursion, so that two neighbouring bombs do not call each other without end.
    bomb.isExplosionCounted = true;
    for (Piece* other : around(bomb)) {
        if (other->type == BOMB_TYPE && !other->isExplosionCounted)
            markBombCluster(*other);
    }
}

// Reaches up to two columns to either side in the same row, even across a gap of one. Ladybugs in
// columns 1, 3 and 6 make two chains.
void BoardCopy::markLadybugChain(Piece& ladybug) {
    ladybug.isExplosionCounted = true;
    for (const int step : {-2, -1, 1, 2}) {
        Piece* other = at({ladybug.place.row, ladybug.place.column + step});
        if (other && other->type == LADYBUG_TYPE && !other->isExplosionCounted)
            markLadybugChain(*other);
    }
}

int BoardCopy::checkCageSingleMatchesNum() {
    int singles = 0;
    for (const Piece* cage : pieces()) {
        if (cage->type != CAGE_TYPE)
            continue;
        // The marks stay from one cage to the next, so a lone bubble that touches two cages is
        // counted once.
        for (const Piece* seed : around(*cage))
            singles += flood(around(seed->place), predictedToMatch(seed->color)).size() == 1;
    }
    unpopBubbles();
    return singles * SHOTS_FOR_A_SINGLE;
}

BoardCopy::Pieces BoardCopy::checkForLooseBubbles(bool topHolds) {
    const auto anything = [](const Piece&) { return true; };
    unpopBubbles();
    Pieces loose;
    // Whatever connects to the top row is marked first. An anchor in that mass then gathers
    // nothing below, not even itself, and is not taken for a loose one.
    for (int column = 0; topHolds && column < Board::MAX_COLUMNS; ++column) {
        if (Piece* top = at({0, column}))
            flood({top}, anything);
    }

    // The anchor that moves into the place of a loose one is passed over.
    for (std::size_t i = 0; i < hangers.size(); ++i) {
        // An anchor that gathers just itself holds nothing and is loose. A frog on its own also
        // gathers one piece, but its isHanger is false, so it stays on the board.
        const Pieces held = flood(around(*hangers[i]), anything);
        if (held.size() == 1 && held.front()->isHanger) {
            loose.push_back(hangers[i]);
            hangers.erase(hangers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    for (Piece* piece : pieces()) {
        if (!piece->isPopped && !std::ranges::count(loose, piece))
            loose.push_back(piece);
    }
    unpopBubbles();
    return loose;
}

void BoardCopy::removeLoosePieces(bool topHolds) {
    for (const Piece* piece : checkForLooseBubbles(topHolds))
        remove(*piece);
}

} // namespace lumbrook
