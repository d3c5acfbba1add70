#pragma once

#include "platform/display/Geometry.h"

#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace lumbrook {

/// Numbers, angles, and chance from the runtime's unseeded source.
class MathUtil {
public:
    static constexpr double TWO_PI = 2 * std::numbers::pi;

    // The kinds of roundNumber(). Any other text leaves the value as it is.
    static constexpr std::string_view ROUND_FLOOR = "floor";
    static constexpr std::string_view ROUND_CEIL = "ceil";
    static constexpr std::string_view ROUND_ROUND = "round";

    /// A distance and an angle.
    struct Polar {
        double r = 0;
        double q = 0;
    };

    static int signum(double number) { return (number > 0) - (number < 0); }
    static double clampNumber(double value, double min = 0, double max = 1);
    /// To that many decimals; ROUND_ROUND takes halves upwards.
    static double roundNumber(double value, int decimals = 2, std::string_view roundType = ROUND_FLOOR);
    /// The nearest multiple of `nearest`, halves going upwards.
    static double roundToNearest(double value, double nearest);
    static double length(double x, double y) { return Point{x, y}.length(); }
    /// NaN when any of the numbers is.
    static double sum(const std::vector<double>& numbers);
    /// NaN for an empty list.
    static double average(const std::vector<double>& numbers);

    /// The direction from the first point to the second, in radians.
    static double getAngle(double x1, double y1, double x2, double y2) { return std::atan2(y2 - y1, x2 - x1); }
    // NaN gives 0.
    static double radiansToDegrees(double radians);
    static double degreesToRadians(double degrees);
    // The same direction, within half a turn of 0.
    static double unwrapRadian(double radians);
    static double unwrapDegrees(double degrees);
    static Point toCartesian(Polar position, bool angleInRadians = false);
    /// The angle is atan(y / x), within half a turn, rather than the direction of the point.
    static Polar toPolar(Point position, bool angleInRadians = false);
    /// The 32 bits of a whole number as eight lower-case hex digits, two to a byte: the lowest byte first, or with
    /// `bigEndian` the highest.
    static std::string toHex(std::int64_t number, bool bigEndian = false);

    /// Both ends included.
    static int randomInt(int min, int max);
    /// From `min` up to, but never, `max`.
    static double randomNumber(double min, double max);
    static bool flipCoin(double trueChance = 0.5);
    /// The padding keeps the point from the left and top edges only.
    static Point randomPositionRectangle(Rectangle rectangle, double padding = 0);
    /// On the circle, or within it for a `disc`, between two angles in degrees.
    static Point randomPositionCircle(Point center, double radius, bool disc = false, double fromDegrees = 0,
                                      double toDegrees = 360);
    /// At `percent` of the way; a NaN share is drawn at random.
    static Point randomPositionLine(Point from, Point to, double percent = std::numeric_limits<double>::quiet_NaN());
};

} // namespace lumbrook
