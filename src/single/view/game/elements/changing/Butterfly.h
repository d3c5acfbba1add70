#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// When it is matched, it lets out butterflies that block plain bubbles for a few turns.
class Butterfly : public Element {
public:
    Butterfly(int color, Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(color, std::move(container), row, column, BUTTERFLY_TYPE) {}

    /// Instead of popping, it sends its butterflies and then pops.
    void explode(int matchLength) override { activate(matchLength); }
    using Element::activate;
    void activate(int matchLength);

protected:
    void setUp() override;
};

} // namespace lumbrook
