/*
 * Reads one weight's fonts through FreeType and answers for advances and glyphs from caches filled
 * on first request. A new glyph passes from load through DistanceField to the GlyphPages that both
 * weights share, and comes back as a place on a page and an area in ems. If no font can be read,
 * text keeps a nominal width but draws nothing.
 */
#include "platform/display/text/Typeface.h"

#include "platform/data/PackageFolder.h"
#include "platform/display/render/Surface.h"
#include "platform/display/text/DistanceField.h"
#include "platform/runtime/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace lumbrook {

namespace {

constexpr int REGULAR_WEIGHT = 800;
constexpr int BOLD_WEIGHT = 900;
// Searched in this order, so a character found in two files comes from the earlier one.
constexpr std::array SUBSETS{"latin", "latin-ext", "greek"};
constexpr double EM_PIXELS = 64;
constexpr char32_t REPLACEMENT = U'?';
constexpr double ADVANCE_WITHOUT_FONT = 0.6;

/// Packs the glyphs of both weights onto pages, shelf by shelf, so that all text shares a surface or two.
class GlyphPages {
public:
    Typeface::Glyph add(const DistanceField& field) {
        const auto [width, height] = field.size;
        // Must come first: it may move the pen or start another page, and the lines below write to
        // whichever is current.
        makeRoom(width, height);
        Surface::Glyphs& glyphs = _page->edit<Surface::Glyphs>();
        std::uint8_t* corner = &glyphs.distances[_y * SIZE.width + _x];
        for (int row = 0; row < height; ++row)
            std::copy_n(&field.values[row * width], width, corner + row * SIZE.width);
        // edit has just raised the revision, so these rows carry the new number and a renderer's
        // older copy takes them in.
        std::fill_n(&glyphs.rowRevisions[_y], height, _page->revision());

        // Scales pixels to fractions of the page: x = 512 of 2048 becomes 0.25. The area is left
        // for rasterise to fill in.
        const Matrix toCoordinates{1.0 / SIZE.width, 0, 0, 1.0 / SIZE.height};
        const Rectangle place{1.0 * _x, 1.0 * _y, 1.0 * width, 1.0 * height};
        _x += width + GAP;
        _shelfHeight = std::max(_shelfHeight, height + GAP);
        return {_page, toCoordinates.apply(place)};
    }

private:
    static constexpr PixelSize SIZE{2048, 1024};
    static constexpr int GAP = 1;

    void makeRoom(int width, int height) {
        if (_x + width > SIZE.width) {
            _x = 0;
            // The next shelf starts below the tallest glyph of this one, gap included.
            _y += std::exchange(_shelfHeight, 0);
        }
        if (!_page || _y + height > SIZE.height) {
            // A new page is all zeros, which in a distance field means far outside. Earlier glyphs
            // hold references to the old page, so it lives on.
            _page = std::make_shared<Surface>(SIZE, Surface::Glyphs{std::vector<std::uint8_t>(SIZE.width * SIZE.height),
                                                                    std::vector<int>(SIZE.height)});
            _x = _y = _shelfHeight = 0;
        }
    }

    Ref<Surface> _page;
    int _x = 0;
    int _y = 0;
    int _shelfHeight = 0;
};

} // namespace

// The first call builds both weights, whichever is asked for.
Typeface& Typeface::get(bool bold) {
    static Typeface regularFace(packageFolder() / "fonts", REGULAR_WEIGHT);
    static Typeface boldFace(packageFolder() / "fonts", BOLD_WEIGHT);
    return bold ? boldFace : regularFace;
}

Typeface::Typeface(const std::filesystem::path& folder, int weight) {
    if (FT_Init_FreeType(&_library) != 0)
        throw std::runtime_error("Cannot start FreeType");
    for (const char* subset : SUBSETS) {
        const std::filesystem::path file = folder / fmt::format("{}-{}.woff", subset, weight);
        FT_Face face = nullptr;
        if (FT_New_Face(_library, file.c_str(), 0, &face) != 0) {
            // A missing subset is no failure: its characters fall to the other files or to the
            // question mark.
            logWarning("Cannot read the font {}", file.string());
            continue;
        }
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(EM_PIXELS));
        _subsets.push_back(face);
    }
}

Typeface::~Typeface() {
    FT_Done_FreeType(_library);
}

/// Loads a character into the glyph slot of the subset that has it. Null when there is no font at all.
FT_Face Typeface::load(char32_t character, int flags) const {
    // Each file is tried for the character itself before any is tried for the question mark. The
    // result sits in the face's one glyph slot, so it must be used before the next load from that
    // face.
    for (const char32_t candidate : {character, REPLACEMENT})
        for (FT_Face face : _subsets)
            if (const FT_UInt index = FT_Get_Char_Index(face, candidate);
                index && FT_Load_Glyph(face, index, flags) == 0)
                return face;
    return nullptr;
}

double Typeface::advance(char32_t character) {
    // The fallback is stored first and overwritten if a font has the character, so a failed search
    // is not repeated either.
    const auto [entry, isNew] = _advances.try_emplace(character, ADVANCE_WITHOUT_FONT);
    if (isNew)
        if (const FT_Face face = load(character, FT_LOAD_NO_SCALE))
            entry->second = static_cast<double>(face->glyph->advance.x) / face->units_per_EM;
    return entry->second;
}

// The reference stays good while further glyphs are added, since a map does not move its entries.
const Typeface::Glyph& Typeface::glyph(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew)
        entry->second = rasterise(character);
    return entry->second;
}

Typeface::Glyph Typeface::rasterise(char32_t character) const {
    const FT_Face face = load(character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    // A character without an outline, such as a space, gets no page and takes up no room.
    if (!face || face->glyph->outline.n_points == 0)
        return {};

    static GlyphPages pages;
    // The reach is 0.25 * 64 = 16 pixels on each side, so an outline of 30 by 45 pixels fills a
    // field of 62 by 77.
    const DistanceField field = DistanceField::of(face->glyph->outline, static_cast<int>(FIELD_REACH * EM_PIXELS));
    Glyph glyph = pages.add(field);
    glyph.area = {field.corner.x / EM_PIXELS, field.corner.y / EM_PIXELS, field.size.width / EM_PIXELS,
                  field.size.height / EM_PIXELS};
    return glyph;
}

} // namespace lumbrook
