#include "single/view/game/elements/changing/Chameleon.h"

#include "core/utils/ArrayUtil.h"
#include "core/utils/MathUtil.h"
#include "platform/display/Image.h"
#include "single/view/game/BoardUtils.h"

namespace lumbrook {

namespace {

constexpr Duration SPIN_TIME = frames(15);
constexpr double SPIN_SCALE = 1.5;

} // namespace

void Chameleon::setUp() {
    Element::setUp();
    _lizard = addOverlay("chameleon");
}

int Chameleon::changeColor() {
    if (!activateOnVisible() || !isInView())
        return 0;
    if (!otherColors().empty())
        spin(SPIN_SCALE).onComplete({this, &Chameleon::onAnimationFinished});
    return 1;
}

std::vector<int> Chameleon::otherColors() const {
    std::vector<int> colors = utils().getAvailableColors();
    std::erase(colors, color());
    return colors;
}

Tween& Chameleon::spin(double scale) {
    _lizard->rotation = 0;
    return tween(_lizard, SPIN_TIME).scale(scale).rotation(-2 * MathUtil::TWO_PI).ease(ease::LINEAR);
}

void Chameleon::onAnimationFinished() {
    if (!BoardUtils::instance())
        return;
    // A quick shot may have matched it while it was spinning: it keeps the colour that its group counts it by.
    if (!toPop && !toDrop)
        recolor(ArrayUtil::getRandomElement(otherColors()).value_or(color()));
    // The lizard shrinks back even when no other colour is left: at its spin's size it would cover the neighbours.
    spin(1);
}

} // namespace lumbrook
