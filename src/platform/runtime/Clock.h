#pragma once

#include <atomic>
#include <cstdint>

namespace lumbrook {

inline constexpr int FRAMES_PER_SECOND = 60;

/// The one source of time. It moves only when told to: a frame at each step, and further when the window's loop has
/// fallen behind real time or the driver skips ahead. Any thread may read it.
class Clock {
public:
    explicit Clock(std::int64_t wallMillisAtStart) : _wallMillisAtStart(wallMillisAtStart) {}

    /// Frames stepped since the start.
    std::int64_t frame() const { return _frame; }
    /// Milliseconds since the start, skipped time included.
    std::int64_t millis() const { return _frame * 1000 / FRAMES_PER_SECOND + _skippedMillis; }
    /// Milliseconds since the Unix epoch.
    std::int64_t wallMillis() const { return _wallMillisAtStart + millis(); }

    void nextFrame() { ++_frame; }
    /// Lets time pass without frames, as it does while the game is suspended.
    void skip(std::int64_t milliseconds) { _skippedMillis += milliseconds; }
    /// Follows a change of the device's date, which may go backwards.
    void setWallMillis(std::int64_t now) { _wallMillisAtStart = now - millis(); }

private:
    std::atomic<std::int64_t> _wallMillisAtStart;
    std::atomic<std::int64_t> _frame = 0;
    std::atomic<std::int64_t> _skippedMillis = 0;
};

} // namespace lumbrook
