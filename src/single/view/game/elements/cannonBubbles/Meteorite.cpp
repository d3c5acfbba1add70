#include "single/view/game/elements/cannonBubbles/Meteorite.h"

#include "single/view/game/GameEffects.h"

namespace lumbrook {

int Meteorite::activate(CellVO* landed) {
    Fireball::activate(landed);
    // Nothing of it is left to show once it has burnt its neighbours.
    dispose();
    return 0;
}

void Meteorite::ignite() {
    showPicture(false);
    GameEffects::playSound("lavaBurn");
}

void Meteorite::burn(Bubble& neighbour) {
    if (neighbour.is(COLLECT_FROG_TYPE, COLLECT_NUT_TYPE))
        neighbour.pop();
    else
        neighbour.onMeteorite();
}

} // namespace lumbrook
