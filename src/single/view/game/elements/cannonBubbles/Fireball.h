#pragma once

#include "single/view/game/elements/Element.h"

namespace lumbrook {

/// A fireball that has landed: it burns its neighbours, frogs too, and goes out.
class Fireball : public Element {
public:
    explicit Fireball(Ptr<Sprite> container, int row = 0, int column = 0)
        : Fireball(std::move(container), row, column, FIREBALL_TYPE) {}

    int activate(CellVO* landed = nullptr) override;
    void drop() override {}

protected:
    Fireball(Ptr<Sprite> container, int row, int column, Type type)
        : Element(SPECIAL_COLOR, std::move(container), row, column, type) {}

    void addPopAnimation(PopStyle) override {}
    virtual void ignite();
    virtual void burn(Bubble& neighbour) { neighbour.pop(); }
};

} // namespace lumbrook
