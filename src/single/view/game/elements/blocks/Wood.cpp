/*
 * Breaks wood next to an explosion, with its own sound.
 */
#include "single/view/game/elements/blocks/Wood.h"

#include "single/view/game/GameEffects.h"

namespace lumbrook {

void Wood::onExplosionNearby(Bubble& exploding) {
    // Ice takes the first explosion; only a later one can break the block.
    if (isFrozen())
        defrost();
    else if (is(WOOD_TYPE) && isActive() && !isProtected() && !exploding.is(HALF_TYPE))
        pop(1);
}

void Wood::pop(int matchLength) {
    if (!isDisposed())
        GameEffects::playSound("wood");
    Element::pop(matchLength);
}

} // namespace lumbrook
