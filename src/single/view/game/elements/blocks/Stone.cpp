/*
 * A pop after disposal is silent but still reaches the base class.
 */
#include "single/view/game/elements/blocks/Stone.h"

#include "single/view/game/GameEffects.h"

namespace lumbrook {

void Stone::pop(int matchLength) {
    if (!isDisposed())
        GameEffects::playSound("stone");
    Element::pop(matchLength);
}

} // namespace lumbrook
