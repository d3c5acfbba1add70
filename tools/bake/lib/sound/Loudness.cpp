#include "sound/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace lumbrook::bake {

namespace {

/// One second-order filter section, in the transposed direct form.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double run(double in) {
        const double out = b0 * in + z1;
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }
};

/// The weighting's two stages at any sample rate: a shelf that lifts the highs by 4 dB, like the head does, then a
/// high-pass that drops what lies below about 40 Hz.
std::vector<double> weighted(std::span<const float> samples, int sampleRate) {
    constexpr double SHELF_HERTZ = 1681.974450955533;
    constexpr double SHELF_GAIN_DB = 3.999843853973347;
    constexpr double SHELF_Q = 0.7071752369554196;
    constexpr double SHELF_BLEND = 0.4996667741545416;
    constexpr double LOW_CUT_HERTZ = 38.13547087602444;
    constexpr double LOW_CUT_Q = 0.5003270373238773;

    double k = std::tan(std::numbers::pi * SHELF_HERTZ / sampleRate);
    const double high = std::pow(10, SHELF_GAIN_DB / 20);
    const double band = std::pow(high, SHELF_BLEND);
    double norm = 1 + k / SHELF_Q + k * k;
    Biquad shelf{(high + band * k / SHELF_Q + k * k) / norm, 2 * (k * k - high) / norm,
                 (high - band * k / SHELF_Q + k * k) / norm, 2 * (k * k - 1) / norm, (1 - k / SHELF_Q + k * k) / norm};
    k = std::tan(std::numbers::pi * LOW_CUT_HERTZ / sampleRate);
    norm = 1 + k / LOW_CUT_Q + k * k;
    Biquad lowCut{1, -2, 1, 2 * (k * k - 1) / norm, (1 - k / LOW_CUT_Q + k * k) / norm};

    std::vector<double> out(samples.size());
    std::ranges::transform(samples, out.begin(), [&](float sample) { return lowCut.run(shelf.run(sample)); });
    return out;
}

} // namespace

double loudnessOf(std::span<const float> samples, int sampleRate, double windowSeconds) {
    constexpr double OFFSET = -0.691; // Makes a full-scale sine of 1 kHz read about -3.
    constexpr double SILENT = -120;
    const std::vector<double> signal = weighted(samples, sampleRate);
    const auto span = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(windowSeconds * sampleRate)));
    double energy = 0;
    double loudest = 0;
    for (std::size_t index = 0; index < signal.size(); ++index) {
        energy += signal[index] * signal[index];
        if (index >= span)
            energy -= signal[index - span] * signal[index - span];
        loudest = std::max(loudest, energy);
    }
    const double meanSquare = loudest / static_cast<double>(span);
    return meanSquare > 0 ? OFFSET + 10 * std::log10(meanSquare) : SILENT;
}

} // namespace lumbrook::bake
