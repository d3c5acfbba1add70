#pragma once

#include <span>

namespace lumbrook::bake {

/// How loud a sound seems: the loudest stretch of `windowSeconds` of one channel, weighted towards the frequencies the
/// ear hears best, as broadcasters measure it (momentary loudness over 0.4 s, short-term over 3 s). In LUFS, which are
/// decibels: -14 is loud, -24 soft. A sound shorter than the window counts as padded with silence, since a brief one
/// does seem softer.
double loudnessOf(std::span<const float> samples, int sampleRate, double windowSeconds);

} // namespace lumbrook::bake
