/*
 * Advances a 64-bit state once per draw and scrambles a copy of it.
 */
#include "platform/runtime/SeededRandom.h"

namespace lumbrook {

double SeededRandom::real() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

int SeededRandom::integer(int low, int high) {
    // Counted in double, because the full int range holds 4294967296 values, more than int can.
    const double count = high < low ? 1.0 : static_cast<double>(high) - low + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(real() * count));
}

} // namespace lumbrook
