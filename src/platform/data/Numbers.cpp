/*
 * Converts between doubles, integers and text. Values are brought into range before a cast, by
 * wrapping for 32 bits and clamping for 64, since an out-of-range cast from double is undefined.
 * Both text readers strip leading blanks and the sign themselves and hand the digits to
 * parseWhole(), whose NaN means failure.
 */
#include "platform/data/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace lumbrook {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double TWO_TO_THE_32 = 4294967296.0;
constexpr double LARGEST_EXACT_WHOLE = 9007199254740992.0;
constexpr double LARGEST_WITHOUT_EXPONENT = 1e21;

// The number must reach the end of the text, so "12px" gives NaN, not 12.
double parseWhole(std::string_view text, std::chars_format format) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, format);
    return error == std::errc() && end == text.data() + text.size() ? number : NOT_A_NUMBER;
}

} // namespace

std::uint32_t toUint32(double number) {
    if (!std::isfinite(number))
        return 0;
    // fmod keeps the sign and stays within 2^32, which fits 64 bits; the unsigned cast then wraps,
    // so -1 gives 4294967295.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, TWO_TO_THE_32)));
}

std::int32_t toInt32(double number) {
    return static_cast<std::int32_t>(toUint32(number));
}

std::int64_t toInt64(double number) {
    if (std::isnan(number))
        return 0;
    return static_cast<std::int64_t>(std::clamp(number, -LARGEST_EXACT_WHOLE, LARGEST_EXACT_WHOLE));
}

double roundHalfUp(double number) {
    const double below = std::floor(number);
    // Halves go up, not away from zero: -2.5 has floor -3 and remainder 0.5, giving -2.
    return number - below >= 0.5 ? below + 1 : below;
}

std::string numberToText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would print as "-0".
    if (number == 0)
        return "0";
    if (number == std::trunc(number) && std::abs(number) < LARGEST_WITHOUT_EXPONENT)
        return fmt::format("{:.0f}", number);
    return fmt::format("{}", number);
}

double textToNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return 0;
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);

    const double sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    if (text == "Infinity")
        return sign * std::numeric_limits<double>::infinity();
    if (text.starts_with("0x") || text.starts_with("0X")) {
        // Checked first because from_chars would also take a fraction or an exponent, as in
        // "0x1p4".
        const bool isHex = text.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string_view::npos;
        return isHex ? sign * parseWhole(text.substr(2), std::chars_format::hex) : NOT_A_NUMBER;
    }
    // Keeps out what from_chars accepts beyond digits: "inf", "nan" and a second minus, as in
    // "--5".
    const bool startsAsNumber = text.find_first_of("0123456789.") == 0;
    return startsAsNumber ? sign * parseWhole(text, std::chars_format::general) : NOT_A_NUMBER;
}

std::int32_t leadingInt(std::string_view text) {
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t\r\n")));
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+'))
        text.remove_prefix(1);
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    // Reads "12px" as 12; larger values wrap, so "4294967297" gives 1.
    return digits.empty() ? 0 : toInt32((isNegative ? -1 : 1) * parseWhole(digits, std::chars_format::general));
}

} // namespace lumbrook
