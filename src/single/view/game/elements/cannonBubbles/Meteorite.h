#pragma once

#include "single/view/game/elements/cannonBubbles/Fireball.h"

namespace lumbrook {

/// A meteorite that has landed. It burns like a fireball, but only bubbles and goal items score.
class Meteorite : public Fireball {
public:
    using Fireball::Fireball;

protected:
    void ignite() override;
    void burn(Bubble& neighbour) override;
};

} // namespace lumbrook
