#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// When it is matched, it lets out butterflies that block plain bubbles for a few turns.
class Butterfly : public Element {
public:
    using Element::Element;

    void explode(int matchLength) override;

protected:
    void setUp() override;
};

} // namespace lumbrook
