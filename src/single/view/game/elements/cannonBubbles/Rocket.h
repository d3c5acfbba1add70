#pragma once

#include "single/view/game/elements/cannonBubbles/SpecialShot.h"

namespace lumbrook {

/// The shot that flies on through the bubbles, and explodes at a wall, the top or a cage. It never lands.
class Rocket : public SpecialShot {
public:
    Rocket(Ptr<Sprite> container, Point position) : SpecialShot(container, position, ROCKET_TYPE) {}

    void launch() override;
    int activate(CellVO* landed = nullptr) override;
};

} // namespace lumbrook
