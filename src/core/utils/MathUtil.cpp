#include "core/utils/MathUtil.h"

#include "platform/data/Numbers.h"
#include "platform/runtime/Runtime.h"

namespace lumbrook {

namespace {

double unwrap(double angle, double fullTurn) {
    angle = std::fmod(angle, fullTurn);
    return std::abs(angle) > fullTurn / 2 ? angle - std::copysign(fullTurn, angle) : angle;
}

} // namespace

double MathUtil::clampNumber(double value, double min, double max) {
    if (value < min)
        return min;
    return value > max ? max : value;
}

double MathUtil::roundNumber(double value, int decimals, std::string_view roundType) {
    const double scale = std::pow(10, decimals);
    if (roundType == ROUND_FLOOR)
        return std::floor(value * scale) / scale;
    if (roundType == ROUND_CEIL)
        return std::ceil(value * scale) / scale;
    if (roundType == ROUND_ROUND)
        return roundHalfUp(value * scale) / scale;
    return value;
}

double MathUtil::sum(const std::vector<double>& numbers) {
    double total = 0;
    for (const double number : numbers)
        total += number;
    return total;
}

double MathUtil::average(const std::vector<double>& numbers) {
    return sum(numbers) / static_cast<double>(numbers.size());
}

double MathUtil::roundToNearest(double value, double nearest) {
    return roundHalfUp(value / nearest) * nearest;
}

double MathUtil::radiansToDegrees(double radians) {
    return std::isnan(radians) ? 0 : radians * 180 / std::numbers::pi;
}

double MathUtil::degreesToRadians(double degrees) {
    return std::isnan(degrees) ? 0 : degrees * std::numbers::pi / 180;
}

double MathUtil::unwrapRadian(double radians) {
    return unwrap(radians, TWO_PI);
}

double MathUtil::unwrapDegrees(double degrees) {
    return unwrap(degrees, 360);
}

Point MathUtil::toCartesian(Polar position, bool angleInRadians) {
    const double angle = angleInRadians ? position.q : degreesToRadians(position.q);
    return Point{std::cos(angle), std::sin(angle)} * position.r;
}

MathUtil::Polar MathUtil::toPolar(Point position, bool angleInRadians) {
    const double angle = std::atan(position.y / position.x);
    return {.r = position.length(), .q = angleInRadians ? angle : radiansToDegrees(angle)};
}

std::string MathUtil::toHex(std::int64_t number, bool bigEndian) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    const auto bits = static_cast<std::uint32_t>(number);
    std::string text;
    for (int byte = 0; byte < 4; ++byte) {
        const unsigned value = (bits >> (8 * (bigEndian ? 3 - byte : byte))) & 0xff;
        text += DIGITS[value >> 4];
        text += DIGITS[value & 0xf];
    }
    return text;
}

int MathUtil::randomInt(int min, int max) {
    return toInt32(std::floor(runtime().random() * (max + 1.0 - min)) + min);
}

double MathUtil::randomNumber(double min, double max) {
    return runtime().random() * (max - min) + min;
}

bool MathUtil::flipCoin(double trueChance) {
    return runtime().random() <= trueChance;
}

Point MathUtil::randomPositionRectangle(Rectangle rectangle, double padding) {
    return rectangle.position() +
           Point{randomNumber(padding, rectangle.width), randomNumber(padding, rectangle.height)};
}

Point MathUtil::randomPositionCircle(Point center, double radius, bool disc, double fromDegrees, double toDegrees) {
    const double degrees = randomNumber(fromDegrees, toDegrees);
    return center + toCartesian({.r = disc ? randomNumber(0, radius) : radius, .q = degrees});
}

Point MathUtil::randomPositionLine(Point from, Point to, double percent) {
    if (std::isnan(percent))
        percent = runtime().random();
    if (from == to)
        return from;
    return from + (to - from) * percent;
}

} // namespace lumbrook
