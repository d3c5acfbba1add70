#pragma once

#include "sound/Score.h"

namespace lumbrook::bake {

/// A score as played by FluidSynth: left and right samples in turn, from -1 to 1.
class Recording {
public:
    static constexpr int SAMPLE_RATE = 44'100;

    /// Records the score and `tail` seconds of its ring-out.
    Recording(const Score& score, double tail, const Path& soundFont);

    /// Lays what rings on after `seconds` over the beginning, so that the rest loops without a seam.
    void closeLoop(double seconds);
    /// Drops the silence at the end and fades out what is left.
    void trimEnd();
    /// Makes both sides the same, as a mono file will hold them, so that the peaks are measured as they will be.
    void mixDown();
    /// Brings the loudest stretch of `window` seconds of both sides mixed to a loudness in LUFS (see loudnessOf), as
    /// far as the peaks allow. Rejects silence.
    void normalise(double loudness, double window);

    std::string toMonoWav() const;
    std::string toMp3() const;

private:
    float peak() const;

    std::vector<float> _samples;
};

} // namespace lumbrook::bake
