/*
 * Leaves the grid, starts its explosion and burns the neighbours of its cell; subclasses can
 * replace ignite and burn but keep this walk.
 */
#include "single/view/game/elements/cannonBubbles/Fireball.h"

#include "platform/clips/AnimationClip.h"
#include "single/view/game/Board.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

int Fireball::activate(CellVO*) {
    leaveGrid();
    ignite();
    for (const CellVO* cell : grid().getAdjacentCells(_row, _column)) {
        const Ref<Bubble> neighbour = cell->bubble;
        // Frogs burn even when they are not destroyable.
        if (neighbour && (neighbour->isDestroyable() || neighbour->is(COLLECT_FROG_TYPE))) {
            strikeAgainIfCocoon(neighbour);
            burn(*neighbour);
        }
    }
    return 0;
}

void Fireball::ignite() {
    GameEffects::playSound("fireballExplode");
    wearClip("fireball", Wear::InsteadOfPicture);
    // Disposal waits for the end of the clip.
    play("explode", {this, &Object::dispose});
}

} // namespace lumbrook
