#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A block that no match touches. It has to be blasted or cut loose.
class Stone : public Element {
public:
    using Element::Element;

    void pop(int matchLength) override;
};

} // namespace lumbrook
