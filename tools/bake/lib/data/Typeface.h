#pragma once

#include "Oven.h"

#include <set>

namespace lumbrook::bake {

/// Plans the font files and their licence.
void planTypeface(Oven& oven);
/// The characters that the package's fonts can draw.
std::set<char32_t> drawableCharacters(const Folders& folders);

} // namespace lumbrook::bake
