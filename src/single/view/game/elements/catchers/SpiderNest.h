#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Costs the player a second shot for each one that hits it.
class SpiderNest : public Element {
public:
    using Element::Element;

    int activate(CellVO* landed = nullptr) override;
};

} // namespace lumbrook
