/*
 * Places a bubble by pixel position instead of by cell, and works out its speed, its loss in
 * flight and the tap that catches it. The position given to the constructor is kept until
 * centerBubble applies it. The row is -1 because there is no cell.
 */
#include "single/view/game/elements/cannonBubbles/CannonBubble.h"

#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

constexpr double CATCH_SCALE = 1.3;
constexpr int NO_ROW = -1;

} // namespace

CannonBubble::CannonBubble(int color, Ptr<Sprite> container, int positionX, int positionY, Type bubbleType)
    : Bubble(color, container, NO_ROW, 0, bubbleType), _startPosition{static_cast<double>(positionX),
                                                                      static_cast<double>(positionY)} {}

// At pi / 2 the cosine comes out near 6e-17 instead of 0; as the sine is 1, x is set to exactly 0
// and the bubble does not drift sideways.
Point CannonBubble::speedOf(double angle) {
    Point speed{std::cos(angle), std::sin(angle)};
    // Straight along an axis, it has nothing on the other.
    if (std::abs(speed.x) == 1)
        speed.y = 0;
    else if (std::abs(speed.y) == 1)
        speed.x = 0;
    return speed;
}

void CannonBubble::centerBubble() {
    setPosition(_startPosition);
    pivotX = pivotY = BUBBLE_SLOT_SIZE.x / 2;
}

void CannonBubble::burst() {
    addPopAnimation(is(NORMAL_TYPE) ? PopStyle::Normal : PopStyle::Touch);
    dispose();
}

void CannonBubble::setupCatch() {
    // An invisible bubble somewhat larger than the shot, so that a tumbling shot is easier to hit.
    const Ref<Image> area = addChild(GameEffects::createImage("bubble/bubble1"));
    area->alpha = 0;
    area->alignPivot();
    area->setScale(CATCH_SCALE);
    area->setPosition(_bubble->position());
    touchable = true;
    on(TouchEvent::TOUCH, this, [this](const TouchEvent& event) {
        if (!event.touchOn(this, TouchPhase::Began))
            return;
        // Taken off before onCatch, so that one setup gives one catch.
        off(TouchEvent::TOUCH, this);
        onCatch();
    });
}

} // namespace lumbrook
