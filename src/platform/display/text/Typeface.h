#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace lumbrook {

class Surface;

/// One weight of the game's lettering, read from the package's font files. Measures are in ems.
///
/// A glyph is rasterised once, as a distance field, which gives sharp letters and round outlines at every size.
class Typeface {
public:
    /// How far a glyph's field reaches beyond its edge, where its value has fallen from 0.5 to 0.
    static constexpr double FIELD_REACH = 0.25;

    struct Glyph {
        Ref<Surface> page; // Null for a blank.
        Rectangle coordinates;
        Rectangle area; // From the pen's place on the baseline.
    };

    static Typeface& get(bool bold);

    Typeface(const std::filesystem::path& folder, int weight);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    double advance(char32_t character);
    const Glyph& glyph(char32_t character);

private:
    FT_FaceRec_* load(char32_t character, int flags) const;
    Glyph rasterise(char32_t character) const;

    FT_LibraryRec_* _library = nullptr;
    std::vector<FT_FaceRec_*> _subsets; // Freed with the library.
    std::map<char32_t, double> _advances;
    std::map<char32_t, Glyph> _glyphs;
};

} // namespace lumbrook
