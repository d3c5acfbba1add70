#pragma once

#include "single/view/game/Bubble.h"

namespace lumbrook {

/// The goal of a nut level: a bubble of a colour that matches like any other and counts once it pops or falls.
class Nut : public Bubble {
public:
    Nut(int color, Ptr<Sprite> container, int row = 0, int column = 0)
        : Bubble(color, std::move(container), row, column, COLLECT_NUT_TYPE) {}
};

} // namespace lumbrook
