#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

/// The banner that invites the player to tap the bonus shots of a won level. Taps pass through it.
class BubbleTimeBar : public Sprite {
protected:
    void setUp() override;
};

} // namespace lumbrook
