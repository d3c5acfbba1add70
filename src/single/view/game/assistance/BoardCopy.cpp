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
    lastBubbleRow = board.lastBubbleRow;
}

BoardCopy::BoardCopy(bool isFirstRowShorter, const std::vector<Piece>& pieces) : _isFirstRowShorter(isFirstRowShorter) {
    for (const Piece& piece : pieces)
        lastBubbleRow = std::max(lastBubbleRow, add(piece).place.row);
}

BoardCopy::Piece& BoardCopy::add(Piece piece) {
    if (piece.cells.empty())
        piece.cells = {piece.place};
    Piece& added = _pieces.emplace_back(std::move(piece));
    for (const GridPos cell : added.cells)
        _cells[cell] = &added;
    if (isAnchor(added.type) || added.type == COLLECT_FROG_TYPE)
        _hangers.push_back(&added);
    return added;
}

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
        if (place == piece->cells.front())
            found.push_back(piece);
    }
    return found;
}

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

std::vector<GridPos> BoardCopy::emptyPlacesAround(GridPos place) const {
    std::vector<GridPos> found;
    for (const GridPos each : placesAround(place, isShorterRow(place.row))) {
        const bool isInReach = each.row >= 0 && each.row <= lastBubbleRow + ROWS_IN_REACH_BELOW && each.column >= 0 &&
                               each.column < Board::MAX_COLUMNS - isShorterRow(each.row);
        if (isInReach && !at(each))
            found.push_back(each);
    }
    return found;
}

BoardCopy::Pieces BoardCopy::flood(Pieces seeds, const Test& joins) {
    Pieces group;
    const auto admit = [&](const Pieces& candidates) {
        for (Piece* piece : candidates) {
            if (!piece->isMarked && joins(*piece)) {
                piece->isMarked = true;
                group.push_back(piece);
            }
        }
    };
    admit(seeds);
    for (std::size_t i = 0; i < group.size(); ++i)
        admit(around(*group[i]));
    return group;
}

void BoardCopy::clearMarks() {
    for (Piece& piece : _pieces)
        piece.isMarked = false;
}

int BoardCopy::checkNumOfMatches() {
    int matches = 0;
    for (Piece* piece : pieces()) {
        if (piece->isMarked)
            continue;
        if (piece->type == BOMB_TYPE) {
            flood({piece}, [](const Piece& other) { return other.type == BOMB_TYPE; });
            ++matches;
        } else if (piece->type == LADYBUG_TYPE) {
            markLadybugChain(*piece);
            ++matches;
        } else if (flood({piece}, predictedToMatch(piece->color)).size() >= 2) {
            ++matches;
        }
    }
    clearMarks();
    return matches;
}

void BoardCopy::markLadybugChain(Piece& ladybug) {
    ladybug.isMarked = true;
    for (const int step : {-2, -1, 1, 2}) {
        Piece* other = at({ladybug.place.row, ladybug.place.column + step});
        if (other && other->type == LADYBUG_TYPE && !other->isMarked)
            markLadybugChain(*other);
    }
}

int BoardCopy::checkCageSingleMatchesNum() {
    int singles = 0;
    for (const Piece* cage : pieces()) {
        if (cage->type != CAGE_TYPE)
            continue;
        for (const Piece* seed : around(*cage))
            singles += flood(around(seed->place), predictedToMatch(seed->color)).size() == 1;
    }
    clearMarks();
    return singles * SHOTS_FOR_A_SINGLE;
}

void BoardCopy::removeLoosePieces(bool topHolds) {
    const auto anything = [](const Piece&) { return true; };
    clearMarks();
    for (int column = 0; topHolds && column < Board::MAX_COLUMNS; ++column) {
        if (Piece* top = at({0, column}))
            flood({top}, anything);
    }

    // The anchor that moves into the place of a loose one is passed over.
    for (std::size_t i = 0; i < _hangers.size(); ++i) {
        const Pieces held = flood(around(*_hangers[i]), anything);
        if (held.size() == 1 && isAnchor(held.front()->type)) {
            remove(*_hangers[i]);
            _hangers.erase(_hangers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    for (const Piece* piece : pieces()) {
        if (!piece->isMarked)
            remove(*piece);
    }
    clearMarks();
}

} // namespace lumbrook
