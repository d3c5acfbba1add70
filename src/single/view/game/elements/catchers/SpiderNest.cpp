/*
 * Takes one more shot from the game's count at each hit, stopping at zero.
 */
#include "single/view/game/elements/catchers/SpiderNest.h"

#include "single/controller/Context.h"
#include "single/model/GameModel.h"

namespace lumbrook {

int SpiderNest::activate(CellVO*) {
    if (GameModel& game = Context::gameModel(); game.bubblesLeft() > 0)
        game.setBubblesLeft(game.bubblesLeft() - 1);
    return 1;
}

} // namespace lumbrook
