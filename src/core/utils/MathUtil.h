#pragma once

#include "platform/display/Geometry.h"

#include <numbers>

namespace lumbrook {

/// Numbers, angles, and chance from the runtime's unseeded source.
class MathUtil {
public:
    static constexpr double TWO_PI = 2 * std::numbers::pi;

    enum class Rounding { Floor, Ceil, Round };

    /// A distance and an angle.
    struct Polar {
        double r = 0;
        double q = 0;
    };

    static int signum(double number) { return (number > 0) - (number < 0); }
    static double clampNumber(double value, double min = 0, double max = 1);
    static double roundNumber(double value, int decimals = 2, Rounding rounding = Rounding::Floor);
    /// The nearest multiple of `nearest`, halves going upwards.
    static double roundToNearest(double value, double nearest);
    static double length(double x, double y) { return Point{x, y}.length(); }

    /// The direction from the first point to the second, in radians.
    static double getAngle(double x1, double y1, double x2, double y2) { return std::atan2(y2 - y1, x2 - x1); }
    // NaN gives 0.
    static double radiansToDegrees(double radians);
    static double degreesToRadians(double degrees);
    // The same direction, within half a turn of 0.
    static double unwrapRadian(double radians);
    static double unwrapDegrees(double degrees);
    static Point toCartesian(Polar position, bool angleInRadians = false);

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
    static Point randomPositionLine(Point from, Point to);
};

} // namespace lumbrook
