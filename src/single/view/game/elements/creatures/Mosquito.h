#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A colour bubble that, when it pops, has plain bubbles bitten before the next shot.
class Mosquito : public Element {
public:
    using Element::Element;

    void pop(int matchLength) override;
};

} // namespace lumbrook
