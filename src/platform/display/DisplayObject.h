#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/EventDispatcher.h"

#include <string>

namespace lumbrook {

class Sprite;

/// A node of the display tree. The transform is plain data: change a field and the next frame shows it.
class DisplayObject : public EventDispatcher {
public:
    double x = 0;
    double y = 0;
    double pivotX = 0;
    double pivotY = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; // Radians, clockwise.
    double alpha = 1;
    bool visible = true;
    bool touchable = true;
    std::string name;

    Point position() const { return {x, y}; }
    void setPosition(Point point) {
        x = point.x;
        y = point.y;
    }
    void setScale(double scale) { scaleX = scaleY = scale; }

    /// The size of the transformed bounds. Setting it sets the scale, except on sliced images and text.
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual void setWidth(double width) = 0;
    virtual void setHeight(double height) = 0;
};

} // namespace lumbrook
