#include "single/view/game/board/BoardGrid.h"

#include "platform/data/Numbers.h"
#include "single/view/game/Bubble.h"

#include <limits>

namespace lumbrook {

namespace {

std::vector<GridPos> placesOf(const Bubble& bubble) {
    return bubble.connectedBubbles.empty() ? std::vector{bubble.place()} : bubble.connectedBubbles;
}

/// Takes no account of the shorter rows' shift.
GridPos roughPlaceOf(Point point) {
    return {roundToInt(point.y / Bubble::BUBBLE_SLOT_SIZE.y), roundToInt(point.x / Bubble::BUBBLE_SLOT_SIZE.x)};
}

} // namespace

BoardGrid::BoardGrid(int firstRowLength, int rowCount) : _firstRowLength(firstRowLength) {
    addRow(rowCount - 2);
}

bool BoardGrid::isShorterRow(int row) const {
    return _firstRowLength == (row % 2 != 0 ? MAX_COLUMNS : MAX_COLUMNS - 1);
}

Point BoardGrid::getCellPosition(int row, int column) const {
    return {(column + (isShorterRow(row) ? 0.5 : 0)) * Bubble::BUBBLE_SLOT_SIZE.x, row * Bubble::BUBBLE_SLOT_SIZE.y};
}

int BoardGrid::getLastRow() const {
    // Only the first twenty columns are looked at, and row 0 is never named.
    for (auto entry = _registry.rbegin(); entry != _registry.rend() && entry->first.row > 0; ++entry)
        if (entry->first.column >= 0 && entry->first.column < LAST_ROW_COLUMNS)
            return entry->first.row;
    return 0;
}

CellVO* BoardGrid::cell(int row, int column) {
    const bool exists = row >= 0 && row < std::ssize(_cells) && column >= 0 && column < std::ssize(_cells[row]);
    return exists ? &_cells[row][column] : nullptr;
}

Ref<Bubble> BoardGrid::bubbleAt(int row, int column) const {
    const auto found = _registry.find({row, column});
    return found == _registry.end() ? nullptr : found->second;
}

BubbleList BoardGrid::bubbles() const {
    BubbleList all;
    all.reserve(_registry.size());
    for (const auto& [place, bubble] : _registry)
        if (bubble->connectedBubbles.empty() || std::ranges::find(all, bubble) == all.end())
            all.push_back(bubble);
    return all;
}

void BoardGrid::registerBubble(Ptr<Bubble> bubble) {
    for (const GridPos place : placesOf(*bubble)) {
        // The row first: a cell made after the bubble was entered would stand empty under it, and a shot could then
        // settle on top of the bubble.
        addRow(place.row);
        // Also where no cell is, as in the tenth column of a shorter row.
        _registry[place] = ref(bubble.get());
        if (CellVO* target = cell(place.row, place.column))
            target->bubble = ref(bubble.get());
    }
}

void BoardGrid::unregisterBubble(Ptr<Bubble> bubble) {
    const Ref<Bubble> leaving = ref(bubble.get());
    std::erase(hangers, leaving);
    for (const GridPos place : placesOf(*leaving))
        unregisterPlace(place, leaving.get());
}

void BoardGrid::unregisterBubble(int row, int column) {
    unregisterPlace({row, column}, nullptr);
}

void BoardGrid::unregisterPlace(GridPos place, const Bubble* leaving) {
    if (CellVO* target = cell(place.row, place.column); target && (!leaving || target->bubble.get() == leaving))
        target->bubble = nullptr;
    if (const auto found = _registry.find(place);
        found != _registry.end() && (!leaving || found->second.get() == leaving))
        _registry.erase(found);
}

void BoardGrid::addRow(int rowId) {
    // Every row up to the one after `rowId`: a row left out would hold registered bubbles without their cells.
    for (int row = static_cast<int>(_cells.size()); row <= rowId + 1; ++row) {
        std::vector<CellVO>& cells = _cells.emplace_back();
        for (int column = 0; column < MAX_COLUMNS - isShorterRow(row); ++column)
            cells.push_back({row, column, getCellPosition(row, column)});
    }
}

void BoardGrid::clear() {
    for (const auto& [place, bubble] : _registry)
        if (CellVO* target = cell(place.row, place.column))
            target->bubble = nullptr;
    _registry.clear();
    hangers.clear();
}

std::array<GridPos, 7> BoardGrid::getPlaces(int row, int column) const {
    return placesAround({row, column}, isShorterRow(row));
}

std::vector<CellVO*> BoardGrid::getAdjacentCells(int row, int column) {
    std::vector<CellVO*> cells;
    for (const GridPos place : getPlaces(row, column))
        if (CellVO* adjacent = cell(place.row, place.column))
            cells.push_back(adjacent);
    return cells;
}

BubbleList BoardGrid::getNeighbours(int row, int column) const {
    BubbleList neighbours;
    for (const GridPos place : getPlaces(row, column))
        if (Ref<Bubble> bubble = bubbleAt(place.row, place.column))
            neighbours.push_back(std::move(bubble));
    return neighbours;
}

BubbleList BoardGrid::getNeighboursByBubble(const Bubble& bubble) const {
    if (bubble.connectedBubbles.empty())
        return getNeighbours(bubble.row(), bubble.column());
    BubbleList neighbours;
    for (const GridPos place : bubble.connectedBubbles)
        std::ranges::move(getNeighbours(place.row, place.column), std::back_inserter(neighbours));
    return neighbours;
}

BubbleList BoardGrid::getBubblesBelow(int row, int column) const {
    BubbleList below;
    for (const GridPos place : getPlaces(row, column))
        if (Ref<Bubble> bubble = place.row > row ? bubbleAt(place.row, place.column) : nullptr)
            below.push_back(std::move(bubble));
    return below;
}

BubbleList BoardGrid::findNearestBubbles(Point point) const {
    const auto [row, column] = roughPlaceOf(point);
    return row > getLastRow() + 1 ? BubbleList() : getNeighbours(row, column - isShorterRow(row));
}

CellVO* BoardGrid::findNearestEmptySpot(Point point) {
    const auto [row, column] = roughPlaceOf(point);
    CellVO* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::max();
    for (const GridPos inner : getPlaces(row, column)) {
        // The second ring is looked for around a bubble's own cell, which for an item of several cells is the one it
        // stands at, not the covered cell next to the point.
        const Ref<Bubble> held = bubbleAt(inner.row, inner.column);
        const GridPos from = held ? held->place() : inner;
        for (CellVO* candidate : getAdjacentCells(from.row, from.column)) {
            if (const double away = distance(point, candidate->position);
                !candidate->bubble && away < nearestDistance) {
                nearest = candidate;
                nearestDistance = away;
            }
        }
    }
    return nearest;
}

} // namespace lumbrook
