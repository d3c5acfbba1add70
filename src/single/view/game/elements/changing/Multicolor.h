#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Takes the colour of a bubble that explodes beside it, and then matches like a shot, so that matches can chain.
class Multicolor : public Element {
public:
    using Element::Element;

    void onExplosionNearby(Bubble& exploding) override;

private:
    void onChanged();
    void followUp();

    Ref<Bubble> _successor;
};

} // namespace lumbrook
