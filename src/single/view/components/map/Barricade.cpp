/*
 * Plays a looping clip and, over it, a bubble at a random place after a random wait. scheduleExtra
 * and playExtra take turns: the next wait begins when a bubble's clip has ended, so there is one
 * bubble at a time. setVisible acts on the main clip and leaves that cycle running.
 */
#include "single/view/components/map/Barricade.h"

#include "core/managers/AssetsManager.h"
#include "core/utils/MathUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"

#include <fmt/core.h>

namespace lumbrook {

namespace {

constexpr double FPS = 15;
constexpr double CLIP_Y = 100;
constexpr int EXTRA_KINDS = 3;
constexpr int MIN_EXTRA_WAIT = 100; // Frames.
constexpr int MAX_EXTRA_WAIT = 200;
// Gives an x from 158 to 283 and a y from 70 to 121.
constexpr Rectangle EXTRA_AREA{158, 70, 125, 51};

double wholeBetween(double low, double high) {
    return MathUtil::randomInt(static_cast<int>(low), static_cast<int>(high));
}

} // namespace

void Barricade::setUp() {
    Sprite::setUp();
    name = "barricade";
    touchable = false;
    _clip = addChild(Context::assetsManager().createAnimationClip("barricade", "Level"));
    if (_clip) {
        _clip->y = CLIP_Y;
        _clip->loop = true;
        _clip->setFps(FPS);
    }
    // Measured before any bubble is added, so that a bubble cannot shift the corner the fence
    // stands on.
    const Rectangle drawn = localBounds();
    pivotX = drawn.left();
    pivotY = drawn.bottom();
    setVisible(true);
    scheduleExtra();
}

void Barricade::setVisible(bool isVisible) {
    visible = isVisible;
    if (_clip && isVisible)
        _clip->gotoAndPlay(1);
    else if (_clip)
        _clip->stop();
}

void Barricade::scheduleExtra() {
    delayedCall(frames(MathUtil::randomInt(MIN_EXTRA_WAIT, MAX_EXTRA_WAIT)), {this, &Barricade::playExtra});
}

void Barricade::playExtra() {
    const auto extra = Context::assetsManager().createAnimationClip(
        fmt::format("bubble{}", MathUtil::randomInt(1, EXTRA_KINDS)), "Level");
    // Without a clip the cycle ends for good, since only a finished bubble schedules the next.
    if (!extra)
        return;
    const Point place{wholeBetween(EXTRA_AREA.left(), EXTRA_AREA.right()),
                      wholeBetween(EXTRA_AREA.top(), EXTRA_AREA.bottom())};
    AssetsManager::addAnimationClip(extra, this, place, {this, &Barricade::scheduleExtra}, {.fps = FPS});
}

} // namespace lumbrook
