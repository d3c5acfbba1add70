#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Turns any group of its colour that a shot joins into stones, itself included.
class Caterpillar : public Element {
public:
    Caterpillar(int color, Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(color, std::move(container), row, column, CATERPILLAR_TYPE) {}

    /// A search has found it in a group of its colour, which it takes: nothing of it pops.
    bool claimGroup(const BubbleList& group) override {
        activate(group);
        return true;
    }
    using Element::activate;
    /// Turns every bubble of the group into a stone, itself included.
    void activate(const BubbleList& bubbles);
};

} // namespace lumbrook
