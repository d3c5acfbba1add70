#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A block that breaks when a matched bubble explodes beside it.
class Wood : public Element {
public:
    using Element::Element;

    int takeTurn() override {
        activate();
        return 0;
    }
    using Element::activate;
    /// A new turn: explosions break it again.
    void activate() { isActive = true; }
    void onExplosionNearby(Bubble& exploding) override;
    void pop(int matchLength) override;

    bool isActive = true; // An inactive one withstands explosions for the rest of the turn.
};

} // namespace lumbrook
