#include "single/view/game/elements/catchers/SpiderNest.h"

#include "single/controller/Context.h"
#include "single/model/GameModel.h"
#include "single/view/game/Board.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr int TEXT_COLOR = 4;

} // namespace

int SpiderNest::activate(CellVO*) {
    if (GameModel& game = Context::gameModel(); game.bubblesLeft() > 0) {
        game.setBubblesLeft(game.bubblesLeft() - 1);
        GameEffects::floatText("-1", pos(), TEXT_COLOR);
    }
    return 1;
}

} // namespace lumbrook
