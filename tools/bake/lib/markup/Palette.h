#pragma once

#include "platform/data/Value.h"

#include <string>
#include <string_view>

namespace lumbrook::bake {

/// The named colour families, each with a light, a body and a dark shade.
class Palette {
public:
    /// A member is a list of the three shades, or the name of another family.
    explicit Palette(Value families) : _families(std::move(families)) {}

    bool has(std::string_view family) const { return _families.has(family); }
    /// As "#rrggbb". The family may also be a "#rrggbb" or "#rgb", whose other shades are derived.
    std::string shade(std::string_view family, std::string_view shade) const;

private:
    Value _families;
};

} // namespace lumbrook::bake
