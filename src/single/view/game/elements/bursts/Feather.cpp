/*
 * Plays a sound and pops the feather, without looking at the shot's cell.
 */
#include "single/view/game/elements/bursts/Feather.h"

#include "single/view/game/Board.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

int Feather::activate(CellVO*) {
    GameEffects::playSound("feather");
    pop();
    return 0;
}

} // namespace lumbrook
