#pragma once

#include "platform/runtime/Clock.h"

namespace lumbrook {

/// A length of game time. Write it as frames(12) or seconds(0.5), so that the unit is never in doubt.
struct Duration {
    double frames = 0;

    constexpr Duration operator+(Duration other) const { return {frames + other.frames}; }
    constexpr Duration operator-(Duration other) const { return {frames - other.frames}; }
    constexpr Duration operator*(double factor) const { return {frames * factor}; }
    constexpr auto operator<=>(const Duration&) const = default;
};

constexpr Duration frames(double count) {
    return {count};
}

constexpr Duration seconds(double count) {
    return {count * FRAMES_PER_SECOND};
}

constexpr Duration milliseconds(double count) {
    return {count * FRAMES_PER_SECOND / 1000};
}

} // namespace lumbrook
