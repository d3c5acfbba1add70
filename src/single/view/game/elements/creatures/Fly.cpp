#include "single/view/game/elements/creatures/Fly.h"

#include "platform/display/Image.h"
#include "platform/tween/Tween.h"
#include "single/view/game/GameEffects.h"

namespace lumbrook {

namespace {

// In units a frame.
constexpr double FIRST_SPEED = 3;
constexpr double SPEED = 2;

constexpr Duration WING_BEAT = frames(3);
constexpr double FOLDED_WIDTH = 0.85;

} // namespace

void Fly::setUp() {
    Sprite::setUp();
    tween(addChild(GameEffects::createImage("bubble/fly")), WING_BEAT)
        .scaleX(FOLDED_WIDTH)
        .repeat(Animation::FOREVER)
        .yoyo();
}

void Fly::move() {
    tween(this, frames(std::abs(x - LEFT) / FIRST_SPEED))
        .x(LEFT)
        .ease(ease::LINEAR)
        .onComplete({this, &Fly::repeatMove});
}

void Fly::repeatMove() {
    tween(this, frames((RIGHT - LEFT) / SPEED)).x(RIGHT).ease(ease::LINEAR).repeat(Animation::FOREVER).yoyo();
}

} // namespace lumbrook
