/*
 * Base setup comes first, so there is a picture to hide.
 */
#include "single/view/game/elements/blocks/ProtectedSpace.h"

namespace lumbrook {

void ProtectedSpace::setUp() {
    Element::setUp();
    showPicture(false);
}

} // namespace lumbrook
