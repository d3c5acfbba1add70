#pragma once

#include "platform/display/DisplayObject.h"

#include <vector>

namespace lumbrook {

/// Filled figures with smooth edges, for masks, cut-outs and plain backings.
class Shape : public DisplayObject {
public:
    void fillRectangle(const Rectangle& area, Color color = 0xFFFFFF, double opacity = 1);
    void fillRoundRectangle(const Rectangle& area, double radius, Color color = 0xFFFFFF, double opacity = 1);
    void fillEllipse(const Rectangle& area, Color color = 0xFFFFFF, double opacity = 1);
    void fillCircle(Point center, double radius, Color color = 0xFFFFFF, double opacity = 1);
    /// The outline must be convex.
    void fillPolygon(std::vector<Point> outline, Color color = 0xFFFFFF, double opacity = 1);
    void clear();

    Rectangle localBounds() const override { return _bounds; }
    /// Only the figures themselves are hit.
    DisplayObject* hitTest(Point localPoint) override;
    void draw(Painter& painter) const override;

private:
    struct Figure {
        std::vector<Point> outline;
        Color color;
        double opacity;
    };

    std::vector<Figure> _figures;
    Rectangle _bounds;
};

} // namespace lumbrook
