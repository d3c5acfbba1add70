#include "single/view/game/launcher/SwapArrows.h"

#include "core/managers/LayoutManager.h"
#include "core/utils/MathUtil.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"
#include "single/controller/SetupMap.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/GameEffects.h"

#include <algorithm>

namespace lumbrook {

namespace {

constexpr double RESTING_ALPHA = 0.5;
constexpr double RESTING_DEGREES = -80;
constexpr double PRESSED_DEGREES = -260;
// The alpha aims past full and stops there, so the arrows are opaque well before they have turned.
constexpr double PRESSED_ALPHA = 1.6;
constexpr Duration BRIGHTEN_TIME = frames(25);
constexpr Duration TURN_TIME = frames(80);
constexpr Duration RETURN_TIME = frames(30);
// The area that a finger presses, in its own units: the arrows with the bubble behind the sling, and the strip below
// the sling.
constexpr Rectangle AREA_PARTS[] = {{-10, 0, 205, 125}, {195, 55, 190, 80}, {195, 25, 40, 30}};

// The arrows' alpha, which stays within 0 and 1 whatever a tween asks of it.
Tween& arrowsAlpha(Tween& tween, Image& arrows, double alpha) {
    return tween.property(
        "alpha", [&arrows] { return arrows.alpha; },
        [&arrows](double value) { arrows.alpha = std::clamp(value, 0.0, 1.0); }, alpha);
}

} // namespace

void SwapArrows::setUp() {
    Sprite::setUp();
    const Point place = LayoutManager::askPoint("Cannon.swapArrows");
    setPosition(place);
    _arrows = addChild(GameEffects::createImage("swapArrows"));
    _arrows->setScale(SetupMap::RATIO);
    _arrows->alpha = RESTING_ALPHA;
    _arrows->rotation = MathUtil::degreesToRadians(RESTING_DEGREES);
    _arrows->touchable = false;

    _area = add<Sprite>();
    for (const Rectangle& part : AREA_PARTS)
        _area->add<Quad>(part.width, part.height)->setPosition(part.position());
    // Its x is taken as it stands, and its y from the arrows' own.
    const Point areaPlace = LayoutManager::askPoint("Cannon.swapArea");
    _area->setPosition({areaPlace.x, areaPlace.y - place.y});
    _area->alpha = 0;
    _area->name = "swapArrows";
    _area->on(TouchEvent::TOUCH, this, &SwapArrows::onTouch);
}

void SwapArrows::onTouch(const TouchEvent& event) {
    const Touch* touch = event.touchOn(_area);
    if (!touch || (touch->phase == TouchPhase::Moved && !isOnArea(touch->locationIn(_area.get())))) {
        hideArrows();
    } else if (touch->phase != TouchPhase::Ended) {
        showArrows();
    } else if (_isPressed) {
        _cannon.swapBubbles();
        // Still pressed while this touch's end reaches the aim, so that it fires nothing.
        delayedCall(frames(1), {this, &SwapArrows::hideArrows});
    }
}

bool SwapArrows::isOnArea(Point point) {
    return std::ranges::any_of(AREA_PARTS, [point](const Rectangle& part) { return part.contains(point); });
}

void SwapArrows::showArrows() {
    if (!touchable || std::exchange(_isPressed, true))
        return;
    arrowsAlpha(tween(_arrows, BRIGHTEN_TIME), *_arrows, PRESSED_ALPHA);
    tween(_arrows, TURN_TIME).rotation(MathUtil::degreesToRadians(PRESSED_DEGREES));
}

void SwapArrows::hideArrows() {
    if (std::exchange(_isPressed, false))
        arrowsAlpha(tween(_arrows, RETURN_TIME), *_arrows, RESTING_ALPHA)
            .rotation(MathUtil::degreesToRadians(RESTING_DEGREES));
}

} // namespace lumbrook
