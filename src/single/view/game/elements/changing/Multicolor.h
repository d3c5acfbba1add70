#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Takes the colour of a bubble that explodes beside it, and then matches like a shot, so that matches can chain.
class Multicolor : public Element {
public:
    explicit Multicolor(Ptr<Sprite> container, int row = 0, int column = 0)
        : Element(0, std::move(container), row, column, MULTICOLOR_TYPE) {}

    using Element::activate;
    /// A matched bubble explodes beside it: it takes that bubble's colour and turns into a plain bubble. 1, or 0
    /// while protected.
    int activate(bool fromMatch = false, Bubble* explodingBubble = nullptr);
    /// Unless the exploding bubble is a half.
    void onExplosionNearby(Bubble& exploding) override;

private:
    void showSuccessor(bool isShown) const;
    void onChanged();
    void followUp();

    Ref<Bubble> _successor;
};

} // namespace lumbrook
