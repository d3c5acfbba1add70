#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A colour bubble that, once loose, flies to a free cell beside other bubbles instead of falling.
class Bat : public Element {
public:
    Bat(int color, Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(color, std::move(container), row, column, BAT_TYPE) {}

    void drop() override;
};

} // namespace lumbrook
