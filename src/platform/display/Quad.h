#pragma once

#include "platform/display/DisplayObject.h"

namespace lumbrook {

/// A rectangle of one colour: a dimmer, or with alpha 0 an area that takes touches.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color fill = 0xFFFFFF) : color(fill), _size{width, height} {}

    Color color;

    Rectangle localBounds() const override { return {0, 0, _size.x, _size.y}; }
    void draw(Painter& painter) const override;

private:
    Point _size;
};

} // namespace lumbrook
