#include "core/utils/StringUtil.h"

#include "core/utils/MathUtil.h"
#include "platform/data/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <map>

namespace lumbrook {

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr double SECONDS_PER_DAY = 86400;
constexpr int THOUSAND = 1000;
constexpr int MILLION = THOUSAND * THOUSAND;

bool isBlank(unsigned char character) {
    return character <= ' ';
}

bool isPartOfAmount(char character) {
    return (character >= '0' && character <= '9') || character == '-' || character == '.' || character == ',';
}

std::string amountText(std::string_view price) {
    std::string amount(price);
    std::erase_if(amount, [](char character) { return !isPartOfAmount(character); });
    return amount;
}

/// Which separator of an amount (its text kept to digits, "-", "." and ",") starts its decimals.
enum class Decimals { None, Point, Comma };

/// The first such separator stands among the last three characters but not last. A separator that is not there
/// stands before the text, which passes for one or two characters.
Decimals decimalsOf(std::string_view amount) {
    if (amount.find_first_of(".,") == amount.npos)
        return Decimals::None;
    const auto length = static_cast<std::ptrdiff_t>(amount.size());
    const auto startsDecimals = [&](char separator) {
        const std::size_t found = amount.find(separator);
        const std::ptrdiff_t position = found == amount.npos ? -1 : static_cast<std::ptrdiff_t>(found);
        return length - 3 <= position && position < length - 1;
    };
    if (startsDecimals('.'))
        return Decimals::Point;
    return startsDecimals(',') ? Decimals::Comma : Decimals::None;
}

/// The number at the start of a text.
template <class Number>
double leadingNumber(std::string_view text) {
    Number number = 0;
    const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
    return isNumber ? static_cast<double>(number) : NOT_A_NUMBER;
}

void removeFirst(std::string& text, std::string_view search) {
    if (const std::size_t position = text.find(search); position != text.npos)
        text.erase(position, search.size());
}

} // namespace

std::string StringUtil::ltrim(std::string_view input) {
    return {std::ranges::find_if_not(input, isBlank), input.end()};
}

std::string StringUtil::rtrim(std::string_view input) {
    return {input.begin(), std::find_if_not(input.rbegin(), input.rend(), isBlank).base()};
}

std::string StringUtil::replace(std::string_view input, std::string_view search, std::string_view replaceWith) {
    std::string result;
    for (std::size_t position; !search.empty() && (position = input.find(search)) != input.npos;) {
        result.append(input.substr(0, position)).append(replaceWith);
        input.remove_prefix(position + search.size());
    }
    return result.append(input);
}

std::string StringUtil::toLowerCase(std::string_view input) {
    std::string result(input);
    for (char& character : result) {
        if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    }
    return result;
}

std::string StringUtil::capitalize(std::string_view input) {
    std::string result(input);
    if (!result.empty() && result.front() >= 'a' && result.front() <= 'z')
        result.front() -= 'a' - 'A';
    return result;
}

std::string StringUtil::getRandomString(int length) {
    constexpr std::string_view ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string result;
    for (int index = 0; index < length; ++index)
        result += ALPHABET[MathUtil::randomInt(0, ALPHABET.size() - 1)];
    return result;
}

std::string StringUtil::formatTime(double seconds, std::string_view pattern) {
    const double time = toInt32(seconds);
    const int hours = toInt32(std::floor(time / SECONDS_PER_HOUR));
    const int withinHour = toInt32(time - 1.0 * hours * SECONDS_PER_HOUR);
    const int minutes = withinHour / SECONDS_PER_MINUTE;
    const int rest = withinHour % SECONDS_PER_MINUTE;
    const std::string clock = fmt::format("{:02}:{:02}", minutes, rest);

    if (pattern == DD_FORMAT)
        return std::to_string(toInt32(std::ceil(time / SECONDS_PER_DAY)));
    if (pattern == H_FORMAT)
        return fmt::format("{}h", hours);
    if (pattern == HH_FORMAT)
        return addLeadingZero(hours) + 'h';
    if (pattern == M_FORMAT)
        return fmt::format("{}m", minutes);
    if (pattern == HH_MM_SS_FORMAT || (pattern == SS_FORMAT && hours > 0))
        return addLeadingZero(hours) + ':' + clock;
    if (pattern == SS_FORMAT)
        return minutes > 0 ? clock : std::to_string(rest);
    if (pattern != M_SS_FORMAT && pattern != MM_SS_FORMAT)
        return "";
    if (hours > 0)
        return fmt::format("{}:{}", hours, clock);
    return pattern == MM_SS_FORMAT ? clock : fmt::format("{}:{:02}", minutes, rest);
}

std::string StringUtil::addLeadingZero(int number) {
    return fmt::format("{:02}", number);
}

std::string StringUtil::addDigitSeparators(std::int64_t points, std::string_view separator) {
    constexpr std::size_t GROUP = 3;
    std::string text = std::to_string(points);
    for (std::size_t end = text.size(); end > GROUP; end -= GROUP)
        text.insert(end - GROUP, separator);
    return text;
}

std::string StringUtil::compressNumber(int number) {
    if (number <= THOUSAND)
        return std::to_string(number);
    const int tenths = number / ((number > MILLION ? MILLION : THOUSAND) / 10);
    return numberToText(tenths / 10.0) + (number > MILLION ? 'M' : 'k');
}

std::string StringUtil::extractCurrency(std::string_view price) {
    std::string currency(price);
    std::erase_if(currency, [](char character) { return isPartOfAmount(character) || character == ' '; });
    return trim(currency);
}

double StringUtil::extractAmount(std::string_view price) {
    const std::string amount = amountText(price);
    switch (decimalsOf(amount)) {
    case Decimals::Point:
        return leadingNumber<double>(remove(amount, ","));
    case Decimals::Comma: {
        std::string decimal = remove(amount, ".");
        if (const std::size_t comma = decimal.find(','); comma != decimal.npos)
            decimal[comma] = '.';
        return leadingNumber<double>(decimal);
    }
    case Decimals::None:
        break;
    }
    return leadingNumber<double>(remove(remove(amount, "."), ","));
}

std::string StringUtil::getDecimalPoint(std::string_view price) {
    return decimalsOf(amountText(price)) == Decimals::Comma ? "," : ".";
}

bool StringUtil::isCurrencyBeforeAmount(std::string_view price) {
    return trim(price).starts_with(extractCurrency(price));
}

std::string StringUtil::getCurrencyCode(std::string_view currency) {
    static const std::map<std::string_view, std::string_view> CODES = {
        {"$", "USD"}, {"€", "EUR"}, {"£", "GBP"}, {"¥", "JPY"}};
    return std::string(CODES.contains(currency) ? CODES.at(currency) : currency);
}

std::string StringUtil::getCurrency(std::string_view code) {
    return code == "zł" ? "PLN" : getCurrencyCode(code);
}

bool StringUtil::stringsAreEqual(std::string_view first, std::string_view second, bool caseSensitive) {
    if (caseSensitive)
        return first == second;
    const auto upper = [](unsigned char letter) { return std::toupper(letter); };
    return std::ranges::equal(first, second, {}, upper, upper);
}

std::string StringUtil::escapeHTMLText(std::string_view text) {
    // The ampersands first, so that those of the entities stay as they are.
    std::string escaped = replace(text, "&", "&amp;");
    escaped = replace(escaped, "<", "&lt;");
    escaped = replace(escaped, ">", "&gt;");
    escaped = replace(escaped, "'", "&apos;");
    return replace(escaped, "\"", "&quot;");
}

std::string StringUtil::stripHtml(std::string_view value) {
    std::string stripped;
    std::size_t index = 0;
    while (index < value.size()) {
        const std::size_t open = value.find('<', index);
        const std::size_t close = open == value.npos ? value.npos : value.find_first_of(">\n", open + 1);
        if (close == value.npos || value[close] == '\n') {
            // No tag closes on this line: the "<" stays, and the search goes on after it.
            const std::size_t end = open == value.npos ? value.size() : open + 1;
            stripped += value.substr(index, end - index);
            index = end;
            continue;
        }
        stripped += value.substr(index, open - index);
        index = close + 1;
    }
    return stripped;
}

double StringUtil::getVersionNumber(std::string_view version) {
    std::string rest(version);
    removeFirst(rest, "ver");
    removeFirst(rest, "v");
    rest = trim(rest);

    double number = 0;
    for (const int weight : {MILLION, THOUSAND, 1}) {
        number += leadingNumber<unsigned>(rest) * weight;
        const std::size_t point = rest.find('.');
        if (point == rest.npos)
            break;
        rest.erase(0, point + 1);
    }
    return number;
}

std::string StringUtil::getMajorVersion(std::string_view version) {
    const std::size_t point = version.rfind('.');
    return std::string(version.substr(0, point == version.npos ? 0 : point));
}

} // namespace lumbrook
