#pragma once

#include "platform/display/Geometry.h"

#include <array>

namespace lumbrook {

/// Recolours an object and everything in it: `icon->colorFilter = ColorMatrixFilter().adjustSaturation(-1)`.
/// Adjustments add up in the order they are made. Each filtered object costs a draw call or two.
struct ColorMatrixFilter {
    /// Rows for red, green and blue: the weights of red, green and blue, and an offset from -1 to 1.
    std::array<double, 12> rows{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

    /// From -1 to 1; 0.1 adds a tenth of full intensity to each channel.
    ColorMatrixFilter& adjustBrightness(double amount);
    /// -1 is grey, 0 changes nothing.
    ColorMatrixFilter& adjustSaturation(double amount);
    /// Moves every colour towards `color`; an amount of 1 leaves a flat silhouette.
    ColorMatrixFilter& tint(Color color, double amount = 1);
    /// Applies `later` after this filter.
    ColorMatrixFilter& concat(const ColorMatrixFilter& later);

    bool operator==(const ColorMatrixFilter&) const = default;
};

/// A soft halo behind an object; around text, a crisp round outline as wide as `blur`.
struct GlowFilter {
    Color color = 0xFFFFFF;
    double alpha = 1;
    double blur = 3;     // How far it reaches, in the object's own units.
    double strength = 1; // 0 is no glow; above 1 it grows denser.

    bool operator==(const GlowFilter&) const = default;
};

/// The shadow under text and its outline.
struct DropShadowFilter {
    double distance = 2;
    double angle = 45; // Degrees, clockwise from the right.
    Color color = 0;
    double alpha = 1;
    double blur = 3;
    double strength = 1; // 0 is no shadow.

    bool operator==(const DropShadowFilter&) const = default;
};

} // namespace lumbrook
