#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A colour bubble that, when it pops, has plain bubbles bitten before the next shot.
class Mosquito : public Element {
public:
    Mosquito(int color, Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(color, std::move(container), row, column, MOSQUITO_TYPE) {}

    void pop(int matchLength) override;
};

} // namespace lumbrook
