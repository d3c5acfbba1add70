#pragma once

#include "markup/Element.h"
#include "markup/Palette.h"

#include <map>

namespace lumbrook::bake {

/// The XML sources of art, clips and sounds, with the templates and motions that they share.
class Markup {
public:
    explicit Markup(const Palette& palette) : _palette(palette) {}

    void load(const Path& folder, std::string_view extension);

    /// The top-level elements of a folder's files, with repeats, conditions, templates, expressions and palette shades
    /// worked out and the defaults of the root filled in. A file's <defs> are copied into each of them.
    std::vector<Element> expandFolder(const Path& folder) const;

    const Palette& palette() const { return _palette; }
    /// Null when there is none. Both come as they were written.
    const Element* findTemplate(std::string_view name) const;
    const Element* findMotion(std::string_view name) const;

private:
    using Definitions = std::map<std::string, Element, std::less<>>;

    const Palette& _palette;
    std::map<Path, std::vector<Element>> _roots;
    Definitions _templates;
    Definitions _motions;
};

} // namespace lumbrook::bake
