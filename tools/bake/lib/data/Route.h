#pragma once

#include "Support.h"
#include "platform/data/Value.h"

namespace lumbrook::bake {

class SpriteBook;

/// Gives each of the game data's LEVELS its place on the map, one level a row along the route that a file describes.
/// A level's place depends only on its number. Without the file the records stay as they are.
void placeLevelsOnMap(Value& gameData, const Path& routeFile, const SpriteBook& sprites);

} // namespace lumbrook::bake
