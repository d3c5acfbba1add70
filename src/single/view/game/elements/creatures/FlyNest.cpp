#include "single/view/game/elements/creatures/FlyNest.h"

#include "core/utils/MathUtil.h"
#include "single/view/game/Board.h"
#include "single/view/game/elements/creatures/Fly.h"

namespace lumbrook {

namespace {

// Where on the stage a fly may patrol.
constexpr int HIGHEST = 350;
constexpr int LOWEST = 400;

} // namespace

void FlyNest::pop(int matchLength) {
    if (isDisposed())
        return;
    const auto fly = make<Fly>(MathUtil::randomInt(Fly::LEFT, Fly::RIGHT), MathUtil::randomInt(HIGHEST, LOWEST));
    addAboveBoard(fly, fly->position());
    fly->move();
    board().flies.push_back(fly);
    Element::pop(matchLength);
}

} // namespace lumbrook
