/*
 * Freezes itself during setup and turns into a normal bubble when defrosted.
 */
#include "single/view/game/elements/changing/Freezer.h"

namespace lumbrook {

void Freezer::setUp() {
    Element::setUp();
    freeze();
}

void Freezer::defrost() {
    if (is(FREEZER_TYPE))
        setType(NORMAL_TYPE);
    Element::defrost();
}

} // namespace lumbrook
