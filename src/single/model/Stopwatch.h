#pragma once

#include <cstdint>
#include <optional>

namespace lumbrook {

/// Measures the real time between the ticks of a one-second timer, so that time spent suspended is not lost.
class Stopwatch {
public:
    static constexpr std::int64_t TICK_MILLIS = 1000;

    void start();
    /// The seconds since the previous lap or the start; one second when it was not running.
    double lap();
    /// The same, rounded to whole seconds.
    int wholeLap();
    void reset() { _previousMillis.reset(); }

private:
    std::optional<std::int64_t> _previousMillis;
};

} // namespace lumbrook
