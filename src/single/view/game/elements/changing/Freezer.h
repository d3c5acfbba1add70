#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A bubble that starts frozen, and is a plain one once a match beside it has thawed it.
class Freezer : public Element {
public:
    using Element::Element;

    void defrost() override;

protected:
    void setUp() override;
};

} // namespace lumbrook
