#pragma once

#include "platform/data/Record.h"

namespace lumbrook {

/// A creature on the map. With neither `irregular` nor `irregularDynamic` it walks about in its box.
struct MapAnimationVO2 {
    static constexpr int UNSET = -10000;

    std::string id;
    std::string type; // The clip's name.
    int x = UNSET;    // The fixed point, from the origin of its level's row.
    int y = UNSET;
    int x0 = 0; // The box.
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    int speed = 0;                 // Units a second.
    bool irregular = false;        // Stands on the fixed point.
    bool irregularDynamic = false; // Appears at random points of the box.
    bool reverted = false;
    bool allowRevert = false;
    int zOrder = 10000; // Read by nothing: the creatures are drawn in the order of their depth.
    // Ranges, as [min, max].
    std::vector<double> delay; // Seconds.
    std::vector<double> idleCount;
    std::vector<double> deltaX;
    std::vector<double> deltaY;

    RECORD_FIELDS(id, type, x, y, x0, y0, x1, y1, speed, irregular, irregularDynamic, reverted, allowRevert, zOrder,
                  delay, idleCount, deltaX, deltaY)
};

} // namespace lumbrook
