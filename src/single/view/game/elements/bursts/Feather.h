#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// Pops at the touch of a shot, which flies on.
class Feather : public Element {
public:
    using Element::Element;

    int activate(CellVO* landed = nullptr) override;
};

} // namespace lumbrook
