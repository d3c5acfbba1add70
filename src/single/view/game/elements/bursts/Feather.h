#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Pops at the touch of a shot, which flies on.
class Feather : public Element {
public:
    explicit Feather(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(0, std::move(container), row, column, FEATHER_TYPE) {}

    int activate(CellVO* landed = nullptr) override;
};

} // namespace lumbrook
