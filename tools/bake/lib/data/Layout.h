#pragma once

#include "Support.h"
#include "markup/Palette.h"

namespace lumbrook::bake {

/// The layout table of a folder, with presets and shorthands written out.
Value readLayout(const Path& folder, const Palette& palette);

} // namespace lumbrook::bake
