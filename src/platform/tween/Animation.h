#pragma once

#include "platform/runtime/Callback.h"
#include "platform/tween/Duration.h"

#include <vector>

namespace lumbrook {

/// A playhead that the scheduler moves by one frame at a time: what tweens, timelines and delayed calls share.
///
/// It starts in the frame after it was made, and keeps its target alive while it plays. It ends without completing
/// when its scope is disposed; the scope is the target unless in() names another.
class Animation : public std::enable_shared_from_this<Animation> {
public:
    /// A repeat count. An endless animation also ends when its target is disposed, whatever its scope.
    static constexpr int FOREVER = -1;

    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;
    virtual ~Animation() = default;

    void pause() { _isPlaying = false; }
    /// Goes on in the direction it last had.
    void resume();
    /// Goes on forwards.
    void play();
    /// Goes on backwards; reaching the start runs the reverse completion.
    void reverse();
    /// Plays forwards from the start, without the delay.
    void restart();
    /// Shows the state at a time since the start, without running any callback.
    void seek(Duration time);
    /// Jumps to the end and runs the completion at once. Does nothing when it has already ended.
    void complete();
    /// Ends it for good where it stands, without its completion.
    void kill();

    /// True while it is waiting out its delay or moving.
    bool isPlaying() const { return _isPlaying && !isKilled(); }
    bool isReversed() const { return _isReversed; }
    Duration time() const { return {_time > 0 ? _time : 0}; }
    /// The length of one run.
    Duration duration() const { return {_duration}; }
    /// From 0 to 1 over all its runs.
    double progress() const;

protected:
    Animation(Object* target, Duration duration);

    /// Shows the state at a time within one run. `isSilent` asks for no callbacks.
    virtual void render(double time, bool isSilent) = 0;
    /// Adds the animations that play under this one's playhead.
    virtual void collectChildren(std::vector<Ref<Animation>>&) const {}

    bool isKilled() const;
    Ref<Object> target() const { return _target.lock(); }
    bool isOf(const Object* object) const { return object && _targetAddress == object; }
    double totalFrames() const;

    double _duration;
    double _time = 0; // In frames since the start; negative during the delay.
    double _repeatDelay = 0;
    int _repeat = 0;
    bool _yoyo = false;
    Owner _scope;
    Action _onStart;
    Action _onUpdate;
    Action _onRepeat;
    Action _onComplete;
    Action _onReverseComplete;

private:
    friend class Scheduler;
    friend class Timeline;

    void advance();
    void moveTo(double time, bool isSilent);
    void show(double time, bool isSilent);

    Weak<Object> _target;
    const Object* _targetAddress = nullptr; // For quick comparison only.
    double _run = 0;
    bool _isPlaying = true;
    bool _isReversed = false;
    bool _isKilled = false;
    bool _isScheduled = false;
    bool _hasStarted = false;
    bool _hasEnded = false;
    bool _isInTimeline = false;
};

/// The chainable settings of an animation, returning its own class.
template <class Self>
class AnimationBuilder : public Animation {
public:
    Self& delay(Duration wait) { return with(_time, -wait.frames); }
    /// Runs `count` more times, or FOREVER.
    Self& repeat(int count) { return with(_repeat, count); }
    Self& repeatDelay(Duration wait) { return with(_repeatDelay, wait.frames); }
    /// Every second run goes backwards.
    Self& yoyo() { return with(_yoyo, true); }
    /// Ties it to a level, screen or panel instead of its target, whose disposal it then outlives.
    Self& in(Ptr<Object> scope) { return with(_scope, Owner(scope)); }
    /// Holds it until play() is called. Keep a ref(), or it is dropped.
    Self& paused() {
        pause();
        return self();
    }

    Self& onStart(Action action) { return with(_onStart, std::move(action)); }
    Self& onUpdate(Action action) { return with(_onUpdate, std::move(action)); }
    Self& onRepeat(Action action) { return with(_onRepeat, std::move(action)); }
    Self& onComplete(Action action) { return with(_onComplete, std::move(action)); }
    Self& onReverseComplete(Action action) { return with(_onReverseComplete, std::move(action)); }

    /// A reference to control it with later. Holding it does not keep the target alive.
    Ref<Self> ref() { return std::static_pointer_cast<Self>(shared_from_this()); }

protected:
    using Animation::Animation;

    Self& self() { return static_cast<Self&>(*this); }

private:
    template <class T>
    Self& with(T& setting, T value) {
        setting = std::move(value);
        return self();
    }
};

} // namespace lumbrook
