#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A block that no match touches. It has to be blasted or cut loose.
class Stone : public Element {
public:
    explicit Stone(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(0, std::move(container), row, column, STONE_TYPE) {}

    void pop(int matchLength) override;
};

} // namespace lumbrook
