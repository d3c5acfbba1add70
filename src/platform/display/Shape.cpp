/*
 * Builds convex outlines, stores them with their colours and uses the same outlines for painting
 * and hit testing. Rectangles, rounded rectangles, ellipses and circles all become polygons
 * through roundedOutline() and end in fillPolygon(), which drops degenerate ones and extends the
 * bounds.
 */
#include "platform/display/Shape.h"

#include "platform/display/render/Painter.h"

#include <algorithm>
#include <numbers>

namespace lumbrook {

namespace {

constexpr int STEPS_PER_CORNER = 16;

/// Clockwise from the bottom right corner.
std::vector<Point> roundedOutline(const Rectangle& area, Point radius) {
    // Shrinking the area by the radius puts its corners at the centres of the arcs. For an ellipse
    // all four fall on one point.
    const auto [topLeft, topRight, bottomLeft, bottomRight] = area.inflated(-radius.x, -radius.y).corners();
    std::vector<Point> outline;
    int quarter = 0;
    for (const Point center : {bottomRight, bottomLeft, topLeft, topRight}) {
        // Both ends of the arc are included, giving 17 points a corner. With radius 0 they
        // coincide, and fillPolygon() reduces them to one.
        for (int step = 0; step <= STEPS_PER_CORNER; ++step) {
            const double angle = (quarter + static_cast<double>(step) / STEPS_PER_CORNER) * std::numbers::pi / 2;
            outline.push_back(center + Point{radius.x * std::cos(angle), radius.y * std::sin(angle)});
        }
        ++quarter;
    }
    return outline;
}

bool isSamePoint(Point first, Point second) {
    constexpr double TOLERANCE = 1e-6;
    return distance(first, second) < TOLERANCE;
}

/// A point is inside a convex outline when it lies on the same side of every edge.
bool surrounds(const std::vector<Point>& outline, Point point) {
    bool isLeft = false;
    bool isRight = false;
    // Starting from the last point includes the closing edge. The outline must not be empty, which
    // fillPolygon() ensures.
    Point from = outline.back();
    for (const Point to : outline) {
        const double side = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        isLeft |= side < 0;
        isRight |= side > 0;
        from = to;
    }
    // Works for either winding. A point in line with an edge gives 0 there and leaves the decision
    // to the other edges.
    return isLeft != isRight;
}

} // namespace

void Shape::fillRectangle(const Rectangle& area, Color color, double opacity) {
    fillRoundRectangle(area, 0, color, opacity);
}

void Shape::fillRoundRectangle(const Rectangle& area, double radius, Color color, double opacity) {
    // Arcs may meet but not overlap: in an area of 100 by 20, a radius of 30 becomes 10.
    radius = std::min({radius, area.width / 2, area.height / 2});
    fillPolygon(roundedOutline(area, {radius, radius}), color, opacity);
}

void Shape::fillEllipse(const Rectangle& area, Color color, double opacity) {
    fillPolygon(roundedOutline(area, area.size() * 0.5), color, opacity);
}

void Shape::fillCircle(Point center, double radius, Color color, double opacity) {
    fillEllipse(Rectangle{center.x, center.y}.inflated(radius, radius), color, opacity);
}

void Shape::fillPolygon(std::vector<Point> outline, Color color, double opacity) {
    outline.erase(std::unique(outline.begin(), outline.end(), isSamePoint), outline.end());
    // std::unique compares neighbours in the list and misses the closing pair. A full-sized circle
    // goes from 68 points to 65 above and to 64 here.
    if (outline.size() > 1 && isSamePoint(outline.front(), outline.back()))
        outline.pop_back();
    if (outline.size() < 3)
        return;
    // The bounds start at a point of the first figure, so that (0, 0) is not drawn into them. The
    // same happens after clear().
    if (_figures.empty())
        _bounds = {outline.front().x, outline.front().y};
    for (const Point point : outline)
        _bounds = _bounds.united({point.x, point.y});
    _figures.push_back({std::move(outline), color, opacity});
}

void Shape::clear() {
    _figures.clear();
    _bounds = {};
}

DisplayObject* Shape::hitTest(Point localPoint) {
    const auto isHit = [&](const Figure& figure) { return surrounds(figure.outline, localPoint); };
    return std::ranges::any_of(_figures, isHit) ? this : nullptr;
}

void Shape::draw(Painter& painter) const {
    for (const Figure& figure : _figures)
        painter.fillPolygon(figure.outline, figure.color, figure.opacity);
}

} // namespace lumbrook
