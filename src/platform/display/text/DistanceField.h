#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

struct FT_Outline_;

namespace lumbrook {

/// How far each pixel around a glyph lies from its edge: 255 deep inside, 128 on the edge, 0 far outside.
///
/// FreeType can render these too, but takes several times as long, which shows as a stall when a panel brings new
/// letters, and its edges wobble when they are magnified.
struct DistanceField {
    /// `reach` is the distance in pixels at which the values end, and the margin around the glyph.
    static DistanceField of(FT_Outline_& outline, int reach);

    Point corner; // From the pen's place on the baseline, y downwards.
    PixelSize size;
    std::vector<std::uint8_t> values;
};

} // namespace lumbrook
