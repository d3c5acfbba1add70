#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A fireball that has landed: it burns its neighbours, frogs too, and goes out.
class Fireball : public Element {
public:
    using Element::Element;

    int activate(CellVO* landed = nullptr) override;
    void drop() override {}

protected:
    void addPopAnimation(PopStyle) override {}
    virtual void ignite();
    virtual void burn(Bubble& neighbour) { neighbour.pop(); }
};

} // namespace lumbrook
