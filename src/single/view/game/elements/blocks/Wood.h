#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A block that breaks when a matched bubble explodes beside it.
class Wood : public Element {
public:
    explicit Wood(Ptr<Sprite> container, int row = 0, int column = 0, bool isActive = true)
        : Element(0, std::move(container), row, column, WOOD_TYPE), _isActive(isActive) {}

    int takeTurn() override {
        activate();
        return 0;
    }
    using Element::activate;
    /// A new turn: explosions break it again.
    void activate() { _isActive = true; }
    void onExplosionNearby(Bubble& exploding) override;
    void pop(int matchLength) override;
    /// An inactive one withstands explosions for the rest of the turn.
    bool isActive() const { return _isActive; }

private:
    friend class Mystery; // Which reveals one that is not active yet.

    bool _isActive;
};

} // namespace lumbrook
