#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace lumbrook {

/// A position or a vector in stage units; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::sqrt(x * x + y * y); }

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};

inline double distance(Point from, Point to) {
    return (to - from).length();
}

/// Top left, top right, bottom left, bottom right.
using Corners = std::array<Point, 4>;

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double left() const { return x; }
    constexpr double top() const { return y; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point position() const { return {x, y}; }
    constexpr Point size() const { return {width, height}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The left and top edges are inside, the right and bottom ones are not.
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    constexpr bool intersects(const Rectangle& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    /// The common part; empty when there is none.
    Rectangle intersection(const Rectangle& other) const;
    /// The smallest rectangle around both. An empty one still counts, as a point.
    Rectangle united(const Rectangle& other) const;
    /// Grown by a margin on every side.
    constexpr Rectangle inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }
    constexpr Rectangle translated(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }
    constexpr Corners corners() const { return {{{x, y}, {right(), y}, {x, bottom()}, {right(), bottom()}}}; }

    bool operator==(const Rectangle&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright rectangle around the transformed one.
    Rectangle apply(const Rectangle& rectangle) const;
    /// This transform followed by `outer`.
    Matrix then(const Matrix& outer) const;
    /// False when it flattens the plane, as a scale of 0 does.
    bool isInvertible() const;
    /// The identity when there is no inverse.
    Matrix inverted() const;

    bool operator==(const Matrix&) const = default;
};

/// 0xRRGGBB.
using Color = std::uint32_t;

} // namespace lumbrook
