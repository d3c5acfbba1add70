#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A colour bubble that lets out a Fly when it pops.
class FlyNest : public Element {
public:
    FlyNest(int color, Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(color, std::move(container), row, column, FLY_NEST_TYPE) {}

    void pop(int matchLength) override;
};

} // namespace lumbrook
