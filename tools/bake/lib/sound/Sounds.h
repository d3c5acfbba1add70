#pragma once

#include "Oven.h"
#include "markup/Element.h"
#include "platform/data/Value.h"

namespace lumbrook::bake {

/// Plans the sound bank and the music, and gives the catalogue of effects for the game data.
Value planSounds(Oven& oven, const std::vector<Element>& sources);

} // namespace lumbrook::bake
