#pragma once

#include "platform/display/Geometry.h"

#include <optional>
#include <string_view>

namespace lumbrook {

class Board;

/// What the play of a level asks of the tutorials and tells them.
namespace LevelTutorials {

bool isShowing(std::string_view id);
void trigger(std::string_view trigger);
void close(bool immediately);
/// The part of the stage to which the tutorial on screen confines shots and smashes.
std::optional<Rectangle> allowedShootingArea();
/// Whether the tutorial on screen ends with the shot that it asks for.
bool endsWithShot();

/// Whether the turn has to wait for butterflies to land, so that their tutorial can point at them.
bool waitsForButterflies(Board& board);
void pointAtButterflies(Board& board);

} // namespace LevelTutorials

} // namespace lumbrook
