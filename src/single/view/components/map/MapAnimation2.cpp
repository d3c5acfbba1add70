#include "single/view/components/map/MapAnimation2.h"

#include "core/managers/AssetsManager.h"
#include "core/utils/ArrayUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"

namespace lumbrook {

namespace {

constexpr const char* BUNDLE = "MapAnims";
constexpr double SCALE = 1.35;
constexpr Duration FADE_IN = seconds(0.5);
/// After this the creature is opaque, whatever became of its fade.
constexpr Duration FADE_SAFETY = milliseconds(600);

/// A whole number of a range [min, max] that is cut off at `limit`; 0 for an empty range.
double drawFrom(const std::vector<double>& range, double limit = std::numeric_limits<double>::max()) {
    return range.empty() ? 0 : roundHalfUp(MathUtil::randomNumber(range.front(), std::min(range.back(), limit)));
}

/// The way to step along one axis without leaving the stretch from `low` to `high`.
double directionFor(double position, double step, double low, double high) {
    if (position + step > high)
        return -1;
    return position - step < low || MathUtil::flipCoin() ? 1 : -1;
}

} // namespace

void MapAnimation2::setUp() {
    Sprite::setUp();
    visible = false;
    y = sliceY;
}

// A clip that comes with the bundle after the creature was switched on starts without fading in. A fade that is
// under way stops, and its safety timer then makes the clip opaque.
void MapAnimation2::enabled() {
    visible = true;
    const bool isLoadedNow = !_animation && loadClip();
    if (_animation)
        killTweensOf(_animation);
    if (!std::exchange(_isDisabled, false)) {
        if (isLoadedNow)
            start();
        return;
    }
    if (!_animation)
        return;
    _animation->alpha = 0;
    tween(_animation, FADE_IN).alpha(1).in(this);
    delayedCall(FADE_SAFETY, {_animation, [clip = _animation.get()] { clip->alpha = 1; }}).in(this);
    start();
}

void MapAnimation2::disabled() {
    visible = false;
    if (!_animation || std::exchange(_isDisabled, true))
        return;
    endScope(this);
    killTweensOf(_animation);
    _animation->off(this);
    _animation->stop();
}

bool MapAnimation2::loadClip() {
    const AssetsManager& assets = Context::assetsManager();
    if (vo.type == "hippo" || !assets.hasAnimationClip(vo.type, BUNDLE))
        return false;
    _animation = addChild(assets.createAnimationClip(vo.type, BUNDLE));
    _animation->alignPivot(0.5, 1);
    _animation->setScale(SCALE);
    if (vo.irregular) {
        setPosition(Point(vo.x, sliceY + vo.y));
    } else {
        placeInBox();
        if (vo.irregularDynamic)
            faceAnyWay();
    }
    return true;
}

void MapAnimation2::placeInBox() {
    x = roundHalfUp(MathUtil::randomNumber(vo.x0, vo.x1));
    y = sliceY + roundHalfUp(MathUtil::randomNumber(vo.y0, vo.y1));
}

void MapAnimation2::start() {
    if (vo.irregular && vo.delay.empty())
        playIdle(true);
    else if (vo.irregular)
        idleThen(&MapAnimation2::start);
    else if (vo.irregularDynamic)
        idleThen(&MapAnimation2::appear);
    else
        moveAbout();
}

void MapAnimation2::appear() {
    placeInBox();
    faceAnyWay();
    start();
}

void MapAnimation2::faceAnyWay() {
    _animation->scaleX = vo.allowRevert && MathUtil::flipCoin() ? -SCALE : SCALE;
}

void MapAnimation2::moveAbout() {
    const double room = std::floor(std::max(x - vo.x0, vo.x1 - x));
    if (vo.speed <= 0 || vo.deltaX.empty() || vo.deltaX.front() > room)
        return playIdle(true);

    const Point length{drawFrom(vo.deltaX, room), std::max(0.0, drawFrom(vo.deltaY))};
    const Point direction{directionFor(x, length.x, vo.x0, vo.x1), directionFor(y - sliceY, length.y, vo.y0, vo.y1)};
    _animation->scaleX = direction.x * (vo.reverted ? -SCALE : SCALE);
    if (_animation->currentSequence() != "walk" || !_animation->isPlaying())
        AssetsManager::playAnimationClipSequence(_animation, "walk", {}, {.loop = true});
    tween(this, seconds(length.length() / vo.speed))
        .position(position() + Point{length.x * direction.x, length.y * direction.y})
        .ease(ease::LINEAR)
        .onComplete({this, &MapAnimation2::onArrival});
}

void MapAnimation2::onArrival() {
    if (MathUtil::flipCoin() && drawFrom(vo.idleCount) > 0)
        idleThen(&MapAnimation2::moveAbout);
    else
        moveAbout();
}

void MapAnimation2::idleThen(void (MapAnimation2::*next)()) {
    playIdle(false);
    _animation->on(Event::COMPLETE, this, [this, next] {
        _animation->off(this);
        delayedCall(seconds(drawFrom(vo.delay)), {this, next});
    });
}

void MapAnimation2::playIdle(bool loops) {
    _animation->loop = loops;
    for (const char* sequence : ArrayUtil::shuffle<const char*>({"idle", "idle2", "idle3"}))
        if (_animation->hasSequence(sequence))
            return _animation->setSequence(sequence);
    _animation->play();
}

} // namespace lumbrook
