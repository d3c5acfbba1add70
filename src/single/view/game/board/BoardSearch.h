#pragma once

#include "single/view/game/board/BoardGrid.h"

/// What a shot pops and what falls afterwards. Each search clears the bubbles' once-a-turn flags.
namespace lumbrook::BoardSearch {

/// The group of one colour around a bubble, nearest first. Empty when a caterpillar has claimed it. With
/// `matchSpiders` even what cannot be matched joins, which is how webs find each other.
BubbleList checkForMatch(BoardGrid& grid, const Bubble& start, bool matchSpiders = false);
/// The same from several bubbles in turn, each with its own colour, into one group in which each joins once. A
/// caterpillar anywhere in it takes it all.
BubbleList checkForMatch(BoardGrid& grid, const std::vector<const Bubble*>& starts, bool matchSpiders = false);
/// What neither the top row (if it holds) nor a hanger holds up. Frees the hangers that nothing touches.
BubbleList checkForLooseBubbles(BoardGrid& grid, bool topRowHolds);
/// Clears every bubble's search mark and its flags that last until the next search.
void uncheckBubbles(const BoardGrid& grid);

} // namespace lumbrook::BoardSearch
