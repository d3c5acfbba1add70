#pragma once

#include <cstdint>

namespace lumbrook {

class Window;

/// The device's date, in milliseconds since the Unix epoch.
std::int64_t systemWallMillis();

/// Steps the runtime sixty times a second, whatever the monitor's rate, and shows the stage in the window until it
/// asks to exit. It sleeps between frames. When it falls behind it catches up a few steps and lets the clock skip the
/// rest.
void runInRealTime(Window& window);

} // namespace lumbrook
