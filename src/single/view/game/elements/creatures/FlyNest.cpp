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
    // In the game view, which lies at the stage's origin.
    const int x = MathUtil::randomInt(Fly::LEFT, Fly::RIGHT);
    board().flies.push_back(make<Fly>(board().parent(), x, MathUtil::randomInt(HIGHEST, LOWEST)));
    Element::pop(matchLength);
}

} // namespace lumbrook
