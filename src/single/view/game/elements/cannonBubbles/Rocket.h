#pragma once

#include "single/view/game/elements/cannonBubbles/SpecialShot.h"

namespace lumbrook {

/// The shot that flies on through the bubbles, and explodes at a wall, the top or a cage. It never lands.
class Rocket : public SpecialShot {
public:
    Rocket(Ptr<Sprite> container, Point position) : SpecialShot(container, position, ROCKET_TYPE) {}

    void launch() override;
    /// Only a fireball and a meteorite turn their picture over at a bounce; a rocket explodes facing the way it flew.
    void bounceOffWall() override {}
    void bounceOffCeiling() override {}
    int activate(CellVO* landed = nullptr) override;

protected:
    void setUp() override;
};

} // namespace lumbrook
