/*
 * Combines rectangles and affine matrices, returning new values and leaving the operands alone.
 * Callers chain matrices with then() and go back through inverted().
 */
#include "platform/display/Geometry.h"

#include <algorithm>

namespace lumbrook {

Rectangle Rectangle::intersection(const Rectangle& other) const {
    if (!intersects(other))
        return {};
    const double newX = std::max(x, other.x);
    const double newY = std::max(y, other.y);
    return {newX, newY, std::min(right(), other.right()) - newX, std::min(bottom(), other.bottom()) - newY};
}

Rectangle Rectangle::united(const Rectangle& other) const {
    const double newX = std::min(x, other.x);
    const double newY = std::min(y, other.y);
    return {newX, newY, std::max(right(), other.right()) - newX, std::max(bottom(), other.bottom()) - newY};
}

Rectangle Matrix::apply(const Rectangle& rectangle) const {
    const Point origin = apply(rectangle.position());
    const Point across{a * rectangle.width, b * rectangle.width};
    const Point down{c * rectangle.height, d * rectangle.height};
    // A negative scale or a rotation can put the origin on another side: with a = -2, c = 0 and a
    // width of 10, the left edge lies 20 left of it.
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::then(const Matrix& outer) const {
    // The inner translation is a point to `outer`, so it is scaled and turned before the outer
    // translation is added.
    const Point origin = outer.apply(Point{tx, ty});
    return {a * outer.a + b * outer.c,
            a * outer.b + b * outer.d,
            c * outer.a + d * outer.c,
            c * outer.b + d * outer.d,
            origin.x,
            origin.y};
}

bool Matrix::isInvertible() const {
    // Besides 0, this rejects subnormal, infinite and NaN determinants, which would spoil the
    // divisions in inverted().
    return std::isnormal(a * d - b * c);
}

Matrix Matrix::inverted() const {
    if (!isInvertible())
        return {};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace lumbrook
