#pragma once

#include <cstdint>

namespace lumbrook {

/// A pseudo-random generator (SplitMix64) that gives the same sequence for the same seed with every compiler.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed = 0) : _state(seed) {}

    void seed(std::uint64_t seed) { _state = seed; }
    /// A real in [0, 1).
    double real();
    /// A whole number from `low` to `high`, both included; `low` when the range is empty.
    int integer(int low, int high);
    /// True with the given probability, from 0 to 1.
    bool chance(double probability) { return real() < probability; }

private:
    std::uint64_t _state;
};

} // namespace lumbrook
