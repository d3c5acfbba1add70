/*
 * Sends a butterfly around each candidate that the board's flights pick, and only then pops the
 * bubble itself.
 */
#include "single/view/game/elements/changing/Butterfly.h"

#include "platform/display/Image.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/board/Flights.h"

namespace lumbrook {

void Butterfly::setUp() {
    Element::setUp();
    addOverlay("butterflies");
}

void Butterfly::activate(int matchLength) {
    GameEffects::playSound("butterflies");
    // With no candidates it just pops.
    for (const Ref<Bubble>& target : utils().flights().getButterflyCandidates())
        utils().flights().flyButterflyAround(*this, target);
    pop(matchLength);
}

} // namespace lumbrook
