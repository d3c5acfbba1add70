/*
 * Swaps each bubble of a claimed group for a stone at the same row and column.
 */
#include "single/view/game/elements/changing/Caterpillar.h"

#include "platform/display/Image.h"

namespace lumbrook {

void Caterpillar::activate(const BubbleList& bubbles) {
    for (const Ref<Bubble>& member : bubbles) {
        member->dispose();
        // The list still holds the disposed member, so its cell can be read.
        create({.row = member->row(), .column = member->column(), .type = STONE_TYPE});
    }
}

} // namespace lumbrook
