#pragma once

#include "core/ui/Screen.h"

namespace lumbrook {

/// The screen on which a level is played.
class GameScreen : public Screen { // UNBUILT
};

} // namespace lumbrook
