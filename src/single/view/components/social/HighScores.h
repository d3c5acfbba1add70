#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

/// The strip of the friends' scores on one level, at the foot of the level panels.
class HighScores : public Sprite { // UNBUILT
public:
    explicit HighScores(int) {}

    /// The background, which the panels stretch across the stage.
    Ref<DisplayObject> getSupport() const { return nullptr; }
};

} // namespace lumbrook
