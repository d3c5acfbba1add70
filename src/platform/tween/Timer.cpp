/*
 * Starts a run by making a new State, which the scheduler holds weakly, so replacing _state ends
 * the earlier run and leaves tickTimers to drop its entry.
 */
#include "platform/tween/Timer.h"

#include "platform/runtime/Runtime.h"
#include "platform/tween/Scheduler.h"

namespace lumbrook {

void Timer::start(std::int64_t intervalMillis, Action tick) {
    schedule(intervalMillis, true, std::move(tick));
}

void Timer::startOnce(std::int64_t delayMillis, Action tick) {
    schedule(delayMillis, false, std::move(tick));
}

void Timer::schedule(std::int64_t intervalMillis, bool repeats, Action tick) {
    const std::int64_t dueMillis = runtime().clock().millis() + intervalMillis;
    _state = std::make_shared<State>(State{std::move(tick), intervalMillis, dueMillis, repeats});
    runtime().scheduler().add(_state);
}

} // namespace lumbrook
