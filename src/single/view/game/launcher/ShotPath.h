#pragma once

#include "platform/display/Geometry.h"

namespace lumbrook {

/// A shot's way across the stage, a frame at a time. The flight and the guide both follow one, so they agree.
class ShotPath {
public:
    /// The angle is in radians: a quarter turn is straight up, and less is to the left.
    ShotPath(Point origin, double angle);

    Point position() const { return _position; }
    /// The direction of travel, of length 1.
    Point heading() const { return _heading; }

    void advance();
    /// Backs half a step away from what it has hit.
    void stepBack();
    // These put a shot that has crossed the edge of the play area back and turn it round. False when it has not.
    bool bounceOffWall(const Rectangle& playArea);
    bool bounceOffCeiling(const Rectangle& playArea);
    /// Puts the path back on a ceiling at that height, as far along it as it has overshot, and turns it down.
    void turnDownAt(double ceilingY);

private:
    Point _position;
    Point _heading;
};

} // namespace lumbrook
