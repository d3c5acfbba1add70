#pragma once

#include "Oven.h"
#include "art/Illustrations.h"
#include "art/Picture.h"
#include "art/SvgWriter.h"

#include <deque>

namespace lumbrook::bake {

/// Pixels per stage unit.
inline constexpr double DENSITY = 1.5;

/// The lit face of a button's skin, inside its outline and above its lip: where its label belongs.
struct Face {
    Rectangle box; // In stage units, from the sprite's top left corner.
    double radius = 0;
};

/// A sprite that is ready to be rendered.
struct Art {
    std::string name;
    const Element* source = nullptr;
    Point size;               // In stage units.
    Point origin;             // From the top left corner.
    double magnification = 1; // Makes up for a lower density when the picture is shown at DENSITY.
    int width = 0;
    int height = 0;
    Recipe png;
    /// When the sprite draws exactly one `<face>` (the kit's buttons do), shifted and scaled but not turned.
    std::optional<Face> face;
    /// Likewise one `<inner>`: the inner area of a frame or holder, inside its rim, where its content belongs.
    std::optional<Face> inner;
    /// Likewise one `<opaque>`: a rectangle in which every pixel is solid, so that what lies under the sprite there is
    /// never drawn. The bake checks that it is.
    std::optional<Face> opaque;
};

/// Every sprite of the art files, and those that clips draw for themselves.
class SpriteBook {
public:
    SpriteBook(Oven& oven, const Palette& palette, std::vector<Element> sprites);

    /// In the order of their files.
    const std::vector<Art>& named() const { return _named; }
    /// Null when there is none.
    const Art* find(std::string_view name) const;
    /// Adds a sprite that has no name; equal ones are shared.
    const Art& addUnnamed(Element sprite);

    /// Any thread may call it.
    Picture pictureOf(const Art& art) const { return Picture::fromPng(_oven.cook(art.png)); }

private:
    Art describe(const Element& sprite);
    std::string render(const Art& art, const Drawing& drawing);

    Oven& _oven;
    const Palette& _palette;
    Illustrations _illustrations;
    SpriteSources _sources;
    std::vector<Art> _named;
    std::map<std::string, const Art*, std::less<>> _byName;
    std::deque<Element> _unnamedSources;
    std::map<std::string, Art> _unnamed;
};

} // namespace lumbrook::bake
