#pragma once

#include "platform/display/Geometry.h"

namespace lumbrook {

/// A star chest of the game data.
struct ChestVO {
    int chestNo = 0;
    int stars = 0;
    int coins = 0;
    int cash = 0;
    Point pos;
    int map = 0;
};

} // namespace lumbrook
