/*
 * Walks from the lava to a random neighbour, then on from that one, until the chain has four
 * bubbles or nowhere left to go.
 */
#include "single/view/game/elements/cannonBubbles/Lava.h"

#include "core/utils/ArrayUtil.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/board/BoardGrid.h"
#include "single/view/game/board/BoardSearch.h"

namespace lumbrook {

BubbleList Lava::activate() {
    BoardGrid& grid = utils().grid();
    BubbleList chain{ref(this)};
    while (chain.size() < CHAIN_LENGTH) {
        BubbleList next = grid.getNeighboursByBubble(*chain.back());
        // Bubbles already in the chain are dropped, so none appears twice and the walk may stop
        // short of four.
        std::erase_if(next, [&](const Ref<Bubble>& bubble) { return ArrayUtil::arrayContainsValue(chain, bubble); });
        const std::optional<Ref<Bubble>> picked = ArrayUtil::getRandomElement(next);
        if (!picked)
            break;
        chain.push_back(*picked);
    }
    BoardSearch::uncheckBubbles(grid);
    return chain;
}

} // namespace lumbrook
