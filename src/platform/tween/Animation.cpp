/*
 * Moves a playhead counted in frames and has the subclass draw it. Each advance() steps the time
 * by one, moveTo() clamps it, settles whether the end is reached and runs the callbacks, and
 * show() turns it into a run and a place within that run. seek() and complete() jump along the
 * same path, seek() silently.
 */
#include "platform/tween/Animation.h"

#include "platform/runtime/Runtime.h"
#include "platform/tween/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumbrook {

namespace {

/// Seconds turned into frames are seldom exactly whole, and must not cost an extra frame.
constexpr double TOLERANCE = 1e-6;

} // namespace

Animation::Animation(Object* target, Duration duration)
    : _duration(duration.frames > 0 ? duration.frames : 0), _scope(target) {
    if (target)
        _target = target->weak_from_this();
    // Outlives the target as a bare address, so isKilled() can tell a target that is gone from
    // none at all.
    _targetAddress = _target.lock().get();
}

void Animation::resume() {
    if (isKilled() || (_hasEnded && !_isReversed))
        return;
    _isPlaying = true;
    runtime().scheduler().add(*this);
}

void Animation::play() {
    _isReversed = false;
    resume();
}

void Animation::reverse() {
    _isReversed = true;
    resume();
}

void Animation::restart() {
    _hasStarted = false;
    seek({});
    // Cleared after the seek, because with a total length of 0 the seek itself marks the end, and
    // resume() would then refuse.
    _hasEnded = false;
    play();
}

void Animation::seek(Duration time) {
    if (!isKilled())
        moveTo(std::max(time.frames, 0.0), true);
}

void Animation::complete() {
    if (isKilled() || _hasEnded)
        return;
    // An endless animation has an infinite total, so it is cut to a single run to have an end to
    // jump to.
    if (_repeat == FOREVER)
        _repeat = 0;
    _isReversed = false;
    moveTo(totalFrames(), false);
}

void Animation::kill() {
    const Ref<Animation> self = shared_from_this(); // A callback may hold the last reference.
    _isKilled = true;
    _onStart = _onUpdate = _onRepeat = _onComplete = _onReverseComplete = nullptr;

    std::vector<Ref<Animation>> children;
    collectChildren(children);
    for (const Ref<Animation>& child : children)
        child->kill();
}

double Animation::progress() const {
    const double total = totalFrames();
    return _hasEnded ? 1 : total > 0 ? time().frames / total : 0;
}

bool Animation::isKilled() const {
    if (_isKilled || !_scope.get())
        return true;
    if (!_targetAddress)
        return false;
    return _target.expired() || (_repeat == FOREVER && _targetAddress->isDisposed());
}

double Animation::totalFrames() const {
    if (_repeat == FOREVER)
        return std::numeric_limits<double>::infinity();
    // The delay falls only between runs: 10 frames repeated twice with a delay of 2 make 10 + 12 *
    // 2 = 34.
    return _duration + (_duration + _repeatDelay) * _repeat;
}

void Animation::advance() {
    if (!_isReversed) {
        moveTo(_time + 1, false);
        return;
    }
    moveTo(std::max(_time - 1, 0.0), false);
    // Checked again after the move, since its callbacks may have paused, killed or turned the
    // animation.
    if (_time <= TOLERANCE && _isReversed && isPlaying()) {
        _isPlaying = false;
        _onReverseComplete();
    }
}

void Animation::moveTo(double time, bool isSilent) {
    // Still in the delay: time passes, but nothing is drawn or called.
    if (time < -TOLERANCE) {
        _time = time;
        return;
    }
    const Ref<Animation> self = shared_from_this();
    const Ref<Object> keepAlive = target();
    const bool isAtEnd = time >= totalFrames() - TOLERANCE && !_isReversed;
    // The earlier value lets completion run only on the move that reaches the end.
    const bool hadEnded = std::exchange(_hasEnded, isAtEnd);
    _time = isAtEnd ? totalFrames() : std::clamp(time, 0.0, totalFrames());
    if (isAtEnd)
        _isPlaying = false;

    if (!isSilent && !std::exchange(_hasStarted, true))
        _onStart();
    show(_time, isSilent);
    if (isSilent)
        return;
    _onUpdate();
    if (_hasEnded && !hadEnded && !isKilled())
        _onComplete();
}

void Animation::show(double time, bool isSilent) {
    // The instant between two runs belongs to the earlier one, so that each run shows its end.
    const double period = _duration + _repeatDelay;
    // With 10 frames and a delay of 2, time 12 is still run 0, held at frame 10, while time 13 is
    // run 1 at frame 1.
    const double run = period > 0 ? std::max(std::ceil((time - TOLERANCE) / period) - 1, 0.0) : 0;
    const double timeInRun = std::min(time - run * period, _duration);
    const bool isNewRun = run > std::exchange(_run, run);
    const bool isBackwards = _yoyo && std::fmod(run, 2) == 1;

    // A step may skip the last frame of the old run, so its end is drawn first, then the start
    // silently. A yoyo turns round where it stands and needs neither.
    if (isNewRun && !_yoyo) {
        render(_duration, isSilent);
        render(0, true);
    }
    render(isBackwards ? _duration - timeInRun : timeInRun, isSilent);
    if (isNewRun && !isSilent)
        _onRepeat();
}

} // namespace lumbrook
