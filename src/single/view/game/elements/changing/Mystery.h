#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Hides a random element, which a landing or an explosion beside it reveals, as does anything that would pop it.
class Mystery : public Element {
public:
    explicit Mystery(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(0, std::move(container), row, column, MYSTERY_TYPE) {}

    /// One draw from the table of what a mystery can hide.
    static Type drawHiddenType();
    /// What this one hides, drawn as it was made.
    Type hiddenType() const { return _hiddenType; }

    /// A shot has landed beside it.
    int activate(CellVO*) override { return activate(false); }
    /// Reveals what it hides. 1, or 0 while protected.
    int activate(bool fromMatch = false);
    void onExplosionNearby(Bubble& exploding) override;
    void pop(int) override { activate(true); }

protected:
    void setUp() override;

private:
    void revealElement();
    void riseAboveBoard();
    void finish();

    Type _hiddenType;
    int _hiddenColor = NO_COLOR;
    bool _isActivated = false;
};

} // namespace lumbrook
