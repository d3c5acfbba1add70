/*
 * Collects the touching groups of one colour, then goes through them from the smallest and
 * repaints those with a suitable neighbour in that neighbour's colour. The map from places to
 * groups is updated with every merge, so later choices see the grown groups. Groups sit in a
 * deque, which keeps the pointers in the list and the map valid as more are added.
 */
#include "single/view/game/assistance/GroupMerger.h"

#include "single/view/game/Board.h"

#include <algorithm>

namespace lumbrook {

namespace {

using Piece = BoardCopy::Piece;

constexpr std::size_t LARGEST_MERGED_GROUP = 10;

} // namespace

BoardCopy::Pieces GroupMerger::checkMatchesToConnect() {
    BoardCopy::Pieces recolored;
    std::vector<Group*> groups = findGroups();
    int budget = _options.budget;
    // Taking out a partner that stands earlier in the list passes one group over.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& group = *groups[i];
        Group* partner = mayRecolor(group) ? findPartner(group) : nullptr;
        if (!partner)
            continue;
        for (Piece* piece : group.bubbles) {
            piece->color = partner->color;
            partner->bubbles.push_back(piece);
            _groupAt[piece->place] = partner;
            recolored.push_back(piece);
        }
        // Off the list, the partner is not repainted in its turn, but it can still take in further
        // groups through the map.
        std::erase(groups, partner);
        if (--budget <= 0)
            break;
    }
    return recolored;
}

// Smallest first.
std::vector<GroupMerger::Group*> GroupMerger::findGroups() {
    const int firstRowInView = _board.lastBubbleRow - (Board::VISIBLE_ROWS + 1);
    // Marks from an earlier search would hide pieces from the fills.
    _board.unpopBubbles();
    std::vector<Group*> groups;
    for (Piece* seed : _board.pieces()) {
        const int color = seed->color;
        const BoardCopy::Pieces pieces =
            _board.flood({seed}, [color](const Piece& piece) { return piece.color == color && piece.isMatchable; });
        // A piece's surroundings include itself, so one member in view rules out the whole group.
        // So does a neighbour of the same colour in view that cannot be matched.
        const auto reachesIntoView = [&](const Piece* piece) {
            return std::ranges::any_of(_board.around(*piece), [&](const Piece* near) {
                return near->color == color && near->place.row >= firstRowInView;
            });
        };
        if (pieces.size() < 2 || (_options.offBoardOnly && std::ranges::any_of(pieces, reachesIntoView)))
            continue;
        const int id = static_cast<int>(_groups.size()) + 1;
        groups.push_back(&_groups.emplace_back(Group{id, color, pieces, static_cast<int>(pieces.size())}));
        for (const Piece* piece : pieces)
            _groupAt[piece->place] = groups.back();
    }
    _board.unpopBubbles();
    // Groups of equal size keep their order of discovery.
    std::ranges::stable_sort(groups, {}, &Group::matchLength);
    return groups;
}

// A half bubble would go on showing, and matching, its own two colours.
bool GroupMerger::mayRecolor(const Group& group) const {
    // Concerns only the group to be painted over: a partner may have the kept colour or contain a
    // half bubble.
    return group.color != _options.keptColor && std::ranges::none_of(group.bubbles, [](const Piece* piece) {
               return piece->type == BubbleTypes::HALF_TYPE;
           });
}

std::vector<GroupMerger::Group*> GroupMerger::neighboursOf(const Group& group) const {
    std::vector<Group*> neighbours;
    for (const Piece* piece : group.bubbles) {
        for (const Piece* near : _board.around(*piece)) {
            const auto found = _groupAt.find(near->place);
            if (found != _groupAt.end() && found->second != &group && !std::ranges::count(neighbours, found->second))
                neighbours.push_back(found->second);
        }
    }
    return neighbours;
}

GroupMerger::Group* GroupMerger::findPartner(const Group& group) const {
    const std::vector<Group*> neighbours = neighboursOf(group);
    for (Group* candidate : neighbours) {
        std::size_t mergedSize = group.bubbles.size();
        // Repainting would join every neighbouring group of that colour, so all of them count. A
        // group of 2 beside reds of 3 and 5 makes 10 and passes; beside 3 and 6 it makes 11 and
        // does not.
        for (const Group* other : neighbours)
            mergedSize += other->color == candidate->color ? other->bubbles.size() : 0;
        if (mergedSize <= LARGEST_MERGED_GROUP)
            return candidate;
    }
    return nullptr;
}

} // namespace lumbrook
