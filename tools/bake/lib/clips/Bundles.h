#pragma once

#include "art/SpriteBook.h"

namespace lumbrook::bake {

class Markup;

/// Plans the bundles that `bundleNames` lists, in the form that ClipBundle reads, and the film strips of their clips.
void planBundles(Oven& oven, SpriteBook& book, const Markup& markup, const Value& bundleNames);

} // namespace lumbrook::bake
