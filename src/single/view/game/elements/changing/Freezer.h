#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A bubble that starts frozen, and is a plain one once a match beside it has thawed it.
class Freezer : public Element {
public:
    Freezer(int color, Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(color, std::move(container), row, column, FREEZER_TYPE) {}

    void defrost() override;

protected:
    void setUp() override;
};

} // namespace lumbrook
