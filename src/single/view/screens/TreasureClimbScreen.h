#pragma once

#include "core/ui/Screen.h"

namespace lumbrook {

/// The map of the treasure climb.
class TreasureClimbScreen : public Screen { // UNBUILT
};

} // namespace lumbrook
