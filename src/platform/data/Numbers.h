#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumbrook {

/// Cuts the fraction and wraps at 32 bits; NaN and the infinities give 0.
std::int32_t toInt32(double number);
std::uint32_t toUint32(double number);
/// Cuts the fraction and saturates; NaN gives 0. For time stamps.
std::int64_t toInt64(double number);

/// The nearest whole number, halves going upwards: 2.5 gives 3 and -2.5 gives -2.
double roundHalfUp(double number);
inline int roundToInt(double number) {
    return toInt32(roundHalfUp(number));
}

/// The shortest text that reads back as the number; a whole number has no fraction.
std::string numberToText(double number);
/// The whole number that a text starts with, after blanks and a sign, cut and wrapped at 32 bits: "25x" and "25.9"
/// give 25, and a text that starts with no digit gives 0. Amounts that a server reads so are read so here too.
std::int32_t leadingInt(std::string_view text);
/// The number that the whole text spells, in decimal or with "0x": 0 for a blank text, NaN for anything else.
double textToNumber(std::string_view text);

} // namespace lumbrook
