/*
 * Builds the whole file in memory, from the innermost part outwards, because each chunk's length
 * stands before its content.
 */
#pragma once

#include "platform/data/Bytes.h"

namespace lumbrook {

/// A WAV file of silence: 8 bits, one channel, 8000 samples a second.
inline Bytes silentWav(int seconds) {
    constexpr unsigned RATE = 8000;
    const unsigned size = RATE * seconds;
    const auto littleEndian = [](unsigned number, int length) {
        Bytes bytes;
        // Lowest byte first: 8000 is 0x1F40, so four bytes give 40 1F 00 00.
        for (int index = 0; index < length; ++index)
            bytes += static_cast<char>(number >> 8 * index);
        return bytes;
    };
    const Bytes format = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(RATE, 4) + littleEndian(RATE, 4) +
                         littleEndian(1, 2) + littleEndian(8, 2);
    // Unsigned 8-bit samples rest at 0x80, not 0. One second gives 36 + 8000 = 8036 bytes of body.
    const Bytes body = "WAVEfmt " + littleEndian(16, 4) + format + "data" + littleEndian(size, 4) + Bytes(size, '\x80');
    return "RIFF" + littleEndian(body.size(), 4) + body;
}

} // namespace lumbrook
