#include "core/utils/ObjectUtil.h"

#include "core/utils/MathUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/runtime/Runtime.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace lumbrook {

namespace {

constexpr int GUID_RANDOM_MAX = 99'999'998;

/// The text with its leading white space gone, as the number readers skip it.
std::string_view trimmedStart(const std::string& text) {
    std::string_view view = text;
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front())))
        view.remove_prefix(1);
    return view;
}

int digitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'z' ? lower - 'a' + 10 : 99;
}

} // namespace

Value ObjectUtil::keptKeys(const Value& current, const Value& source, bool isTargetTyped, bool overrideExistingValues) {
    Value kept = Value::object();
    for (const auto& [key, value] : source.members()) {
        if ((!isTargetTyped || current.has(key)) && (overrideExistingValues || !current[key].toBool()))
            kept.set(key, value);
    }
    return kept;
}

void ObjectUtil::fromObject(Value& target, const Value& source, bool isTargetTyped, bool overrideExistingValues) {
    if (target.isNone() || source.isNone())
        return;
    const Value kept = keptKeys(target, source, isTargetTyped, overrideExistingValues);
    for (const auto& [key, value] : kept.members())
        target.set(key, value);
}

Value ObjectUtil::toObject(const Value& target, bool) {
    return target.isNone() ? Value() : target;
}

Value ObjectUtil::cloneObject(const Value& obj) {
    return obj.toBool() ? obj : Value();
}

bool ObjectUtil::isEmptyObject(const Value& obj) {
    return obj.isNone() || obj.size() == 0;
}

std::string ObjectUtil::getGUID() {
    return std::to_string(runtime().clock().wallMillis()) + "-" +
           std::to_string(MathUtil::randomInt(0, GUID_RANDOM_MAX));
}

std::string ObjectUtil::toString(const Value& value, std::string_view defaultValue) {
    if (value.isNone() || (value.isText() && value.toText().empty()))
        return std::string(defaultValue);
    return value.toText();
}

bool ObjectUtil::toBoolean(const Value& value, bool defaultValue) {
    if (value.isNone())
        return defaultValue;
    const std::string text = StringUtil::toLowerCase(value.toText());
    if (text == "true" || text == "1")
        return true;
    return text == "false" || text == "0" ? false : defaultValue;
}

double ObjectUtil::toNumber(const Value& value, double defaultValue) {
    if (value.isNone())
        return defaultValue;
    const std::string text = value.toText();
    std::string_view rest = trimmedStart(text);
    // The longest start that spells a decimal number: a sign, digits with one point, and an exponent.
    std::size_t end = 0;
    if (end < rest.size() && (rest[end] == '+' || rest[end] == '-'))
        ++end;
    if (rest.substr(end).starts_with("Infinity"))
        return rest[0] == '-' ? -INFINITY : INFINITY;
    std::size_t digits = 0;
    while (end < rest.size() && std::isdigit(static_cast<unsigned char>(rest[end])))
        ++end, ++digits;
    if (end < rest.size() && rest[end] == '.') {
        ++end;
        while (end < rest.size() && std::isdigit(static_cast<unsigned char>(rest[end])))
            ++end, ++digits;
    }
    if (digits == 0)
        return defaultValue;
    if (end < rest.size() && (rest[end] == 'e' || rest[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < rest.size() && (rest[exponent] == '+' || rest[exponent] == '-'))
            ++exponent;
        if (exponent < rest.size() && std::isdigit(static_cast<unsigned char>(rest[exponent]))) {
            end = exponent;
            while (end < rest.size() && std::isdigit(static_cast<unsigned char>(rest[end])))
                ++end;
        }
    }
    return std::strtod(std::string(rest.substr(0, end)).c_str(), nullptr);
}

int ObjectUtil::toInt(const Value& value, int defaultValue, int radix) {
    if (value.isNone())
        return defaultValue;
    const std::string text = value.toText();
    std::string_view rest = trimmedStart(text);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const bool hexPrefix = rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X');
    if (radix == 0)
        radix = hexPrefix ? 16 : 10;
    if (radix < 2 || radix > 36)
        return defaultValue;
    if (radix == 16 && hexPrefix)
        rest.remove_prefix(2);
    double number = 0;
    std::size_t digits = 0;
    for (; digits < rest.size() && digitValue(rest[digits]) < radix; ++digits)
        number = number * radix + digitValue(rest[digits]);
    if (digits == 0)
        return defaultValue;
    return toInt32(negative ? -number : number);
}

} // namespace lumbrook
