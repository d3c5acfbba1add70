#pragma once

#include "platform/runtime/Callback.h"

#include <cstdint>

namespace lumbrook {

/// Ticks by the clock rather than by frames, so time spent suspended counts. However much time has passed, it ticks
/// at most once a frame. Keep it as a member: it stops when it is destroyed or its action's owner is disposed.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Ticks every `intervalMillis` from now on. Starting a running timer starts it anew.
    void start(std::int64_t intervalMillis, Action tick);
    /// Ticks once.
    void startOnce(std::int64_t delayMillis, Action tick);
    void stop() { _state.reset(); }
    bool isRunning() const { return _state && _state->isRunning(); }

private:
    friend class Scheduler;

    struct State {
        Action tick;
        std::int64_t intervalMillis;
        std::int64_t dueMillis;
        bool repeats;
        bool isSpent = false;

        bool isRunning() const { return !isSpent && tick.isLive(); }
    };

    void schedule(std::int64_t intervalMillis, bool repeats, Action tick);

    std::shared_ptr<State> _state;
};

} // namespace lumbrook
