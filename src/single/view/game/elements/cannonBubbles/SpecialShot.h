#pragma once

#include "single/view/game/elements/cannonBubbles/CannonBubble.h"

namespace lumbrook {

/// A fireball, meteorite or rocket in the launcher or in flight: a clip that points where the launcher aims.
class SpecialShot : public CannonBubble {
public:
    SpecialShot(Ptr<Sprite> container, Point position, Type type);

    void launch() override;
    void bounceOffWall() override { scaleX = -scaleX; }
    void bounceOffCeiling() override { scaleY = -scaleY; }

protected:
    void setUp() override;

    Ref<AnimationClip> _clip; // Null when it is missing.

private:
    void followAim();
};

} // namespace lumbrook
