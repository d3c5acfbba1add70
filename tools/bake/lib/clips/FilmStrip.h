#pragma once

#include "art/Review.h"
#include "clips/Clip.h"

namespace lumbrook::bake {

/// Evenly spaced frames of one sequence, side by side, each with a dot at the clip's origin.
ReviewCell filmStrip(const SpriteBook& book, const std::shared_ptr<const Clip>& clip, const ClipSequence& sequence);

} // namespace lumbrook::bake
