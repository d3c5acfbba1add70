#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

/// The count of shots beside the launcher.
class MovesLeftBar : public Sprite { // UNBUILT
};

} // namespace lumbrook
