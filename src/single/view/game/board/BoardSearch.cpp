#include "single/view/game/board/BoardSearch.h"

#include "single/view/game/Bubble.h"
#include "single/view/game/elements/IHanger.h"

#include <unordered_set>

namespace lumbrook::BoardSearch {

namespace {

using Visited = std::unordered_set<const Bubble*>;

/// The bubbles that `joins` accepts among those around `start`, around those, and so on, breadth first. Each is
/// offered once; `visited` carries that over to the next fill.
template <class Joins>
BubbleList floodFill(const BoardGrid& grid, const Bubble& start, Visited& visited, Joins joins) {
    BubbleList reached;
    const auto spreadFrom = [&](const Bubble& bubble) {
        for (Ref<Bubble>& neighbour : grid.getNeighboursByBubble(bubble))
            if (visited.insert(neighbour.get()).second && joins(*neighbour))
                reached.push_back(std::move(neighbour));
    };
    spreadFrom(start);
    for (std::size_t next = 0; next < reached.size(); ++next)
        spreadFrom(*reached[next]);
    return reached;
}

} // namespace

void uncheckBubbles(const BoardGrid& grid) {
    for (const auto& [place, bubble] : grid.bubbleDictionary())
        bubble->isChecked = bubble->wasActivatedThisTurn = bubble->hasSwapped = false;
}

BubbleList checkForMatch(BoardGrid& grid, const std::vector<const Bubble*>& starts, bool matchSpiders) {
    BubbleList group;
    Visited joined;
    for (const Bubble* start : starts) {
        if (!start)
            continue;
        const int color = start->color();
        Visited visited;
        // What an earlier start has gathered stays as it is and leads no further.
        BubbleList reached = floodFill(grid, *start, visited, [&](Bubble& bubble) {
            if (bubble.toPop || !(matchSpiders || bubble.isMatchable()) || joined.contains(&bubble))
                return false;
            if (bubble.color1() == color || bubble.color2() == color)
                bubble.setColor(color); // Tells a half bubble which of its colours has matched.
            return bubble.color() == color || bubble.color() == Bubble::SPECIAL_COLOR;
        });
        uncheckBubbles(grid);
        for (Ref<Bubble>& member : reached) {
            joined.insert(member.get());
            group.push_back(std::move(member));
        }
    }
    // The first caterpillar takes all that every start has gathered.
    for (const Ref<Bubble>& member : group)
        if (member->claimGroup(group))
            return {};
    return group;
}

BubbleList checkForMatch(BoardGrid& grid, const Bubble& start, bool matchSpiders) {
    return checkForMatch(grid, std::vector<const Bubble*>{&start}, matchSpiders);
}

BubbleList checkForLooseBubbles(BoardGrid& grid, bool topRowHolds) {
    Visited held;
    const auto holdFrom = [&](const Bubble& anchor) {
        return floodFill(grid, anchor, held, [](Bubble&) { return true; });
    };
    for (int column = 0; topRowHolds && column < BoardGrid::MAX_COLUMNS; ++column)
        if (const Ref<Bubble> top = grid.bubbleAt(0, column))
            holdFrom(*top);

    BubbleList loose;
    for (const Ref<Bubble>& hanger : BubbleList(grid.hangers)) {
        // A frog holds itself, and is never let go.
        const bool isAlone = holdFrom(*hanger) == BubbleList{hanger};
        if (auto* const freed = dynamic_cast<IHanger*>(hanger.get()); freed && isAlone) {
            loose.push_back(hanger);
            freed->activateHanger();
            std::erase(grid.hangers, hanger);
        }
    }
    for (Ref<Bubble>& bubble : grid.bubbles())
        if (!held.contains(bubble.get()))
            loose.push_back(std::move(bubble));
    uncheckBubbles(grid);
    return loose;
}

} // namespace lumbrook::BoardSearch
