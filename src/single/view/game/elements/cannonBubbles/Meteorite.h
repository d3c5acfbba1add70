#pragma once

#include "single/view/game/elements/cannonBubbles/Fireball.h"

namespace lumbrook {

/// A meteorite that has landed. It burns like a fireball, but only bubbles and goal items score.
class Meteorite : public Fireball {
public:
    explicit Meteorite(Ptr<Sprite> container, int row = 0, int column = 0)
        : Fireball(std::move(container), row, column, METEORITE_TYPE) {}

    int activate(CellVO* landed = nullptr) override;

protected:
    void ignite() override;
    void burn(Bubble& neighbour) override;
};

} // namespace lumbrook
