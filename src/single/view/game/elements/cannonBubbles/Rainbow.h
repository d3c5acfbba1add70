#pragma once

#include "single/view/game/Bubble.h"

namespace lumbrook {

/// A rainbow shot that has landed. It joins every group of colour around it, and none of them keeps it.
class Rainbow : public Bubble {
public:
    explicit Rainbow(Ptr<Sprite> container, int row = 0, int column = 0)
        : Bubble(SPECIAL_COLOR, std::move(container), row, column, RAINBOW_TYPE) {}
};

} // namespace lumbrook
