#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

/// The banner that invites the player to tap the bonus shots of a won level.
class BubbleTimeBar : public Sprite { // UNBUILT
};

} // namespace lumbrook
