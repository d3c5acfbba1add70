/*
 * Remembers the clock's reading at the latest start or lap, and gives the time since then in
 * seconds.
 */
#include "single/model/Stopwatch.h"

#include "platform/data/Numbers.h"
#include "platform/runtime/Runtime.h"

namespace lumbrook {

void Stopwatch::start() {
    _previousMillis = runtime().clock().millis();
}

double Stopwatch::lap() {
    const std::int64_t now = runtime().clock().millis();
    // Without an earlier reading, now - 1000 stands in, which gives 1.0.
    const std::int64_t previous = std::exchange(_previousMillis, now).value_or(now - TICK_MILLIS);
    return static_cast<double>(now - previous) / 1000;
}

int Stopwatch::wholeLap() {
    return roundToInt(lap());
}

} // namespace lumbrook
