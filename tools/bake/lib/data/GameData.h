#pragma once

#include "Oven.h"
#include "markup/Palette.h"

namespace lumbrook::bake {

class SpriteBook;

/// Plans both game-data files, their revision and the stand-in server's configuration.
void planGameData(Oven& oven, const Palette& palette, const SpriteBook& sprites, const Value& soundCatalog);

} // namespace lumbrook::bake
