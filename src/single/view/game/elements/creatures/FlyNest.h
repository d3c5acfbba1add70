#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A colour bubble that lets out a Fly when it pops.
class FlyNest : public Element {
public:
    using Element::Element;

    void pop(int matchLength) override;
};

} // namespace lumbrook
