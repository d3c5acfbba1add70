#include "single/view/game/launcher/SwapArrows.h"

#include "core/managers/LayoutManager.h"
#include "core/utils/MathUtil.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr double RESTING_ALPHA = 0.5;
constexpr double RESTING_DEGREES = -80;
constexpr double PRESSED_DEGREES = -260;
constexpr Duration BRIGHTEN_TIME = frames(10);
constexpr Duration TURN_TIME = frames(80);
constexpr Duration RETURN_TIME = frames(30);

} // namespace

void SwapArrows::setUp() {
    Sprite::setUp();
    _arrows = addChild(GameEffects::createImage("swapArrows"));
    _arrows->setPosition(LayoutManager::askPoint("Cannon.swapArrows"));
    _arrows->alpha = RESTING_ALPHA;
    _arrows->rotation = MathUtil::degreesToRadians(RESTING_DEGREES);
    _arrows->touchable = false;

    const Rectangle area = LayoutManager::askRectangle("Cannon.swapArea");
    _area = add<Quad>(area.width, area.height);
    _area->setPosition(area.position());
    _area->alpha = 0;
    _area->name = "swapArrows";
    _area->on(TouchEvent::TOUCH, this, &SwapArrows::onTouch);
}

void SwapArrows::onTouch(const TouchEvent& event) {
    const Touch* touch = event.touchOn(_area);
    if (!touch || !_area->bounds().contains(touch->locationIn(this))) {
        hideArrows();
    } else if (touch->phase != TouchPhase::Ended) {
        showArrows();
    } else if (_isPressed) {
        _onSwap();
        // Still pressed while this touch's end reaches the aim, so that it fires nothing.
        delayedCall(frames(1), {this, &SwapArrows::hideArrows});
    }
}

void SwapArrows::showArrows() {
    if (!touchable || std::exchange(_isPressed, true))
        return;
    tween(_arrows, BRIGHTEN_TIME).alpha(1);
    tween(_arrows, TURN_TIME).rotation(MathUtil::degreesToRadians(PRESSED_DEGREES));
}

void SwapArrows::hideArrows() {
    if (std::exchange(_isPressed, false))
        tween(_arrows, RETURN_TIME).alpha(RESTING_ALPHA).rotation(MathUtil::degreesToRadians(RESTING_DEGREES));
}

} // namespace lumbrook
