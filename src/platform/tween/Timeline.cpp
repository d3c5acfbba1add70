/*
 * Keeps children sorted by start and moves them under one playhead. insert takes a child over from
 * the scheduler by setting _isInTimeline, after which render moves it instead. When the playhead
 * goes back, render first resets the entered children that start at or after the new time, then
 * moves those that are due.
 */
#include "platform/tween/Timeline.h"

#include "platform/runtime/Runtime.h"
#include "platform/tween/Scheduler.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <ranges>

namespace lumbrook {

Timeline::Timeline(Object* scope) : AnimationBuilder(scope, {}) {}

Timeline& Timeline::append(Animation& child, Duration gap) {
    return insert(duration() + gap, child);
}

Timeline& Timeline::insert(Duration at, Animation& child) {
    // A child whose _time is -5 starts 5 frames after `at`, and the reset lets it count from 0
    // there.
    const double start = std::max(at.frames - std::exchange(child._time, 0), 0.0);
    child._isInTimeline = true;
    // An endless child counts with the length of a single pass.
    _duration = std::max(_duration, start + (child._repeat == FOREVER ? child._duration : child.totalFrames()));
    // upper_bound puts a child behind those with the same start, so they run in the order they
    // were added.
    _children.insert(std::ranges::upper_bound(_children, start, {}, &Child::start), {child.shared_from_this(), start});
    return *this;
}

Timeline& Timeline::call(Action action) {
    return append(delayedCall({}, std::move(action)));
}

Timeline& Timeline::wait(Duration pause) {
    _duration += pause.frames;
    return *this;
}

void Timeline::render(double time, bool isSilent) {
    const bool isRewinding = time < std::exchange(_renderedTime, time);
    // Latest first, so that the earliest tween of a property leaves its start value behind.
    for (Child& child : _children | std::views::reverse) {
        if (isRewinding && child.start >= time && std::exchange(child.isEntered, false)) {
            child.animation->seek({});
            child.animation->_hasEnded = false;
        }
    }

    // By index, since a callback may add children.
    for (std::size_t i = 0; i < _children.size() && !isKilled(); ++i) {
        // A copy, since a callback may make _children reallocate. isEntered is therefore set in
        // the list itself.
        const auto [animation, start, isEntered] = _children[i];
        // When the playhead returns to 0, a child that starts at 0 has just been reset and is left
        // there; the next move forward runs it.
        const bool isDue = isRewinding ? start < time : start <= time;
        const bool isOver = animation->_hasEnded && time - start >= animation->totalFrames();
        if (isDue && !isOver && !animation->isKilled()) {
            _children[i].isEntered = true;
            animation->moveTo(time - start, isSilent);
        }
    }
}

void Timeline::collectChildren(std::vector<Ref<Animation>>& found) const {
    for (const Child& child : _children) {
        found.push_back(child.animation);
        child.animation->collectChildren(found);
    }
}

Timeline& timeline(Ptr<Object> scope) {
    return runtime().scheduler().start<Timeline>(scope.get());
}

} // namespace lumbrook
