#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumbrook {

/// Trimming and replacing, the formats of countdowns and large numbers, and reading prices and versions.
class StringUtil {
public:
    // The patterns of formatTime(), with what they make of 65 and of 3725 seconds.
    static constexpr std::string_view S_FORMAT = "ss";            // The same as SS_FORMAT
    static constexpr std::string_view SS_FORMAT = "ss";           // 01:05, 01:02:05; "5" for 5 seconds
    static constexpr std::string_view M_SS_FORMAT = "mss";        // 1:05, 1:02:05
    static constexpr std::string_view MM_SS_FORMAT = "mmss";      // 01:05, 1:02:05
    static constexpr std::string_view HH_MM_SS_FORMAT = "hhmmss"; // 00:01:05, 01:02:05
    static constexpr std::string_view M_FORMAT = "m";             // 1m, 2m
    static constexpr std::string_view H_FORMAT = "h";             // 0h, 1h
    static constexpr std::string_view HH_FORMAT = "hh";           // 00h, 01h
    static constexpr std::string_view DD_FORMAT = "dd";           // 1, 1: the days begun

    // These take off blanks and control characters.
    static std::string trim(std::string_view input) { return ltrim(rtrim(input)); }
    static std::string ltrim(std::string_view input);
    static std::string rtrim(std::string_view input);
    static std::string replace(std::string_view input, std::string_view search, std::string_view replaceWith);
    static std::string remove(std::string_view input, std::string_view search) { return replace(input, search, ""); }
    /// Changes only the letters A to Z.
    static std::string toLowerCase(std::string_view input);
    /// Changes only a first letter from a to z.
    static std::string capitalize(std::string_view input);
    /// Without `caseSensitive`, compared in upper case.
    static bool stringsAreEqual(std::string_view first, std::string_view second, bool caseSensitive);
    /// The text with &, <, >, ' and " written as entities.
    static std::string escapeHTMLText(std::string_view text);
    /// Without anything from a "<" to the next ">" on its line.
    static std::string stripHtml(std::string_view value);
    /// Letters and digits. Not fit for secrets.
    static std::string getRandomString(int length);

    /// Empty for an unknown pattern.
    static std::string formatTime(double seconds, std::string_view pattern = MM_SS_FORMAT);
    static std::string addLeadingZero(int number);
    /// "1,234,567". Meant for numbers that are not negative: a sign counts as a digit.
    static std::string addDigitSeparators(std::int64_t points, std::string_view separator = ",");
    /// "1.5k", "1.2M": cut, not rounded.
    static std::string compressNumber(int number);

    // Prices as a store displays them, in any locale: "US$ 1,234.56", "1.234,56 €".
    static std::string extractCurrency(std::string_view price);
    /// NaN when the text holds no amount.
    static double extractAmount(std::string_view price);
    static std::string getDecimalPoint(std::string_view price);
    static bool isCurrencyBeforeAmount(std::string_view price);
    /// "USD" for "$". An unknown sign is returned as it is.
    static std::string getCurrencyCode(std::string_view currency);
    /// getCurrencyCode(), which also knows "zł".
    static std::string getCurrency(std::string_view code);

    /// "v15.0.57" gives 15,000,057; NaN when a part is no number.
    static double getVersionNumber(std::string_view version);
    /// "v15.0.57" gives "v15.0".
    static std::string getMajorVersion(std::string_view version);
};

} // namespace lumbrook
