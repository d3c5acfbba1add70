#pragma once

#include <cmath>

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

    bool operator==(const Rectangle&) const = default;
};

} // namespace lumbrook
