#pragma once

#include "core/ui/Screen.h"

namespace lumbrook {

/// The map of the treasure hunt.
class TreasureHuntScreen : public Screen { // UNBUILT
};

} // namespace lumbrook
