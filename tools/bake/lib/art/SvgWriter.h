#pragma once

#include "markup/Element.h"

#include <map>
#include <set>

namespace lumbrook::bake {

class Palette;

/// A sprite as standard SVG, except that the illustrations it refers to are still to be defined.
struct Drawing {
    struct Illustration {
        std::string name;
        int pixels = 0;

        /// The id of its 1 by 1 image, centred on the origin.
        std::string id() const { return fmt::format("icon-{}-{}", name, pixels); }
        auto operator<=>(const Illustration&) const = default;
    };

    std::string body;
    std::set<Illustration> illustrations;
};

using SpriteSources = std::map<std::string, Element, std::less<>>;

/// Translates our shorthands for placing, painting and effects. `density` is pixels per unit.
Drawing toDrawing(const Element& sprite, double density, const Palette& palette, const SpriteSources& sprites);

} // namespace lumbrook::bake
