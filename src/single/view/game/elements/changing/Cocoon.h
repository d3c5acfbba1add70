#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Hides a bubble's colour until a shot or an explosion beside it cracks it. From then on it is a plain bubble.
class Cocoon : public Element {
public:
    Cocoon(int color, Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(color, std::move(container), row, column, COCOON_TYPE) {}

    /// A landing beside it cracks it, unless what landed is a multicolour or a half.
    int activate(CellVO* addedCell) override;
    /// Opens the cocoon, once: from then on it is a plain bubble. 5 when it cracked now, else 0.
    int crack();
    void onExplosionNearby(Bubble& exploding) override;
    void pop(int matchLength) override;
    void drop() override;

private:
    void onCocoonDestroyed();

    bool _isCracked = false;
};

} // namespace lumbrook
