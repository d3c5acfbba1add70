#pragma once

#include "data/Levels.h"

namespace lumbrook::levels {

/// A PNG of boards side by side. An element is shown by its code.
std::string drawSheet(std::span<const bake::Level> levels);

} // namespace lumbrook::levels
