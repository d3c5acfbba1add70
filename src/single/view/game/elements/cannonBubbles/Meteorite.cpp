#include "single/view/game/elements/cannonBubbles/Meteorite.h"

#include "single/view/game/GameEffects.h"

namespace lumbrook {

void Meteorite::ignite() {
    GameEffects::playSound("lavaBurn");
    dispose();
}

void Meteorite::burn(Bubble& neighbour) {
    if (neighbour.is(COLLECT_FROG_TYPE, COLLECT_NUT_TYPE))
        neighbour.pop();
    else
        neighbour.onMeteorite();
}

} // namespace lumbrook
