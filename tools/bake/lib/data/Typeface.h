#pragma once

#include "Oven.h"

#include <set>

namespace lumbrook::bake {

/// Plans the font files and their licence.
void planTypeface(Oven& oven);
/// The font files of one weight, one for each subset of characters.
std::vector<Path> typefaceFiles(const Folders& folders, int weight);
/// The characters that the package's fonts can draw.
std::set<char32_t> drawableCharacters(const Folders& folders);

} // namespace lumbrook::bake
