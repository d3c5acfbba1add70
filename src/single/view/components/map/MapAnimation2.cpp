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
/// Steps drawn in search of one that fits, before the creature gives up walking.
constexpr int MAX_STEP_DRAWS = 1000;

/// A whole number of a range [min, max]; 0 for an empty range.
double drawFrom(const std::vector<double>& range) {
    return range.empty() ? 0 : roundHalfUp(MathUtil::randomNumber(range.front(), range.back()));
}

/// The way to step along x without leaving the stretch from `low` to `high`: away from an end that a step would pass,
/// else either way.
double xDirectionFor(double position, double step, double low, double high) {
    if (position - step < low)
        return 1;
    if (position + step > high)
        return -1;
    return MathUtil::flipCoin() ? 1 : -1;
}

/// The same along y, where a step down past the end wins when both would leave, and no step gives no way.
double yDirectionFor(double position, double step, double low, double high) {
    if (step <= 0)
        return 0;
    if (position + step > high)
        return -1;
    if (position - step < low)
        return 1;
    return MathUtil::flipCoin() ? 1 : -1;
}

} // namespace

void MapAnimation2::setUp() {
    Sprite::setUp();
    // A press on a level under a creature reaches the level.
    touchable = false;
    visible = false;
    y = sliceY;
}

// A clip that comes starts fresh, where it was placed. Switched on from off, the creature then fades in and starts
// again, so the first time it starts twice; a clip that comes after it was switched on starts without fading in. A
// fade that is under way stops, and its safety timer then makes the clip opaque.
void MapAnimation2::enabled() {
    visible = true;
    if (!_animation && loadClip())
        start();
    if (_animation)
        killTweensOf(_animation);
    if (!std::exchange(_isDisabled, false) || !_animation)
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
    // A step fits when it leaves the creature in its box on one side at least. Without a step that may fit, a speed or
    // a length to draw from, it stands and idles; so it does when the fitting steps are too rare to be drawn.
    const double room = std::max(x - vo.x0, vo.x1 - x);
    if (vo.speed <= 0 || vo.deltaX.empty() || roundHalfUp(vo.deltaX.front()) > room)
        return playIdle(true);

    const double dy = drawFrom(vo.deltaY);
    double dx = drawFrom(vo.deltaX);
    for (int draws = 1; x - dx < vo.x0 && x + dx > vo.x1; ++draws) {
        if (draws == MAX_STEP_DRAWS)
            return playIdle(true);
        dx = drawFrom(vo.deltaX);
    }
    const Point direction{xDirectionFor(x, dx, vo.x0, vo.x1), yDirectionFor(y - sliceY, dy, vo.y0, vo.y1)};
    _animation->scaleX = direction.x * (vo.reverted ? -SCALE : SCALE);
    if (_animation->currentSequence() != "walk" || !_animation->isPlaying())
        AssetsManager::playAnimationClipSequence(_animation, "walk", {}, {.loop = true});
    const Point move{dx * direction.x, dy * direction.y};
    tween(this, seconds(move.length() / vo.speed))
        .position(position() + move)
        .ease(ease::LINEAR)
        .onComplete({this, &MapAnimation2::onArrival});
}

void MapAnimation2::onArrival() {
    const bool isHeads = MathUtil::flipCoin();
    const double count = drawFrom(vo.idleCount);
    if (isHeads && count > 0)
        idleThen(&MapAnimation2::moveAbout);
    else
        moveAbout();
}

void MapAnimation2::idleThen(void (MapAnimation2::*next)()) {
    // A new idle takes the place of one under way, as a new walk does, so one chain of idles runs.
    _animation->off(this);
    playIdle(false);
    _animation->on(Event::COMPLETE, this, [this, next] {
        _animation->off(this);
        // A walker without a pause walks on at once.
        if (vo.delay.empty())
            (this->*next)();
        else
            delayedCall(seconds(drawFrom(vo.delay)), {this, next});
    });
}

void MapAnimation2::playIdle(bool loops) {
    for (const char* sequence : ArrayUtil::shuffle<const char*>({"idle", "idle2", "idle3"})) {
        if (_animation->hasSequence(sequence)) {
            _animation->loop = loops;
            return _animation->setSequence(sequence);
        }
    }
    // Without an idle it plays on as it was.
    _animation->play();
}

} // namespace lumbrook
