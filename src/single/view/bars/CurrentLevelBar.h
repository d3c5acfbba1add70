#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

/// The number of the level being played.
class CurrentLevelBar : public Sprite { // UNBUILT
public:
    void updateText(int) {}
};

} // namespace lumbrook
