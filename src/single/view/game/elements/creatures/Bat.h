#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A colour bubble that, once loose, flies to a free cell beside other bubbles instead of falling.
class Bat : public Element {
public:
    using Element::Element;

    void drop() override;
};

} // namespace lumbrook
