/*
 * Adds the fly to its container and patrols it sideways: one leg to the left end, then an endless
 * way back and forth.
 */
#include "single/view/game/elements/creatures/Fly.h"

#include "platform/display/Image.h"
#include "platform/tween/Tween.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

// In units a frame.
constexpr double FIRST_SPEED = 3;
constexpr double SPEED = 2;

} // namespace

Fly::Fly(Ptr<Sprite> container, int x, int y, Point movementBounds)
    : _container(ref(container.get())), _movementBounds(movementBounds) {
    setPosition({1.0 * x, 1.0 * y});
    touchable = false;
}

void Fly::setUp() {
    Sprite::setUp();
    _image = addChild(GameEffects::createImage("bubble/fly"));
    if (const Ref<Sprite> container = _container.lock())
        container->addChild(ref(this));
    move();
}

void Fly::onDispose() {
    // The patrol repeats forever, so it has to be stopped here.
    killTweensOf(this);
    if (_image)
        killTweensOf(_image);
    release(_image);
    _container.reset();
    Sprite::onDispose();
}

Point Fly::pos() const {
    return _image ? localToGlobal(_image->position()) : Point();
}

void Fly::move() {
    // Time follows distance, so the pace is the same from any start: from 350 to 290 it takes 60 /
    // 3 = 20 frames.
    tween(this, frames(std::abs(x - _movementBounds.x) / FIRST_SPEED))
        .x(_movementBounds.x)
        .ease(ease::LINEAR)
        .onComplete({this, &Fly::repeatMove});
}

void Fly::repeatMove() {
    // Between 290 and 510 one way takes 220 / 2 = 110 frames.
    const double length = std::abs(_movementBounds.y - _movementBounds.x);
    tween(this, frames(length / SPEED)).x(_movementBounds.y).ease(ease::LINEAR).repeat(Animation::FOREVER).yoyo();
}

} // namespace lumbrook
