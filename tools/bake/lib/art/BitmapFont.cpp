/*
 * Turns the letters of the game's texts into one picture and an XML table of where each letter
 * lies in it. The constructor collects the characters, renders them, packs them, and then makes
 * table and picture from the same list of glyphs, so packing has to come before both. The picture
 * becomes a sprite to be placed in atlases like others, and the table's positions therefore count
 * from the sprite's own corner, not the atlas's.
 */
#include "art/BitmapFont.h"

#include "data/Texts.h"
#include "data/Typeface.h"
#include "platform/display/text/TextLayout.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <glib.h>
#include <pugixml.hpp>

#include <sstream>

namespace lumbrook::bake {

namespace {

constexpr int WEIGHT = 800; // The weight that the game's unbolded text is drawn in.
constexpr int EM_PIXELS = 48;
constexpr int SHEET_WIDTH = 512;
constexpr int PADDING = 1; // Clear pixels around each glyph, inside its rectangle, so that its edges blend smoothly.
constexpr int GAP = 2;     // Between two glyphs' rectangles.

using Library = std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)>;

/// Every character of the texts of every language, and the printable ASCII ones.
std::set<char32_t> charactersToSet(const Folders& folders, const std::set<char32_t>& drawable) {
    // The set drops repeats and keeps code point order, so the same characters are always laid out
    // in the same order.
    std::set<char32_t> characters;
    for (char32_t character = U' '; character <= U'~'; ++character)
        characters.insert(character);
    const Value locales = readLocales(folders.content / "text", drawable);
    for (const Value& locale : locales.items())
        for (const auto& [key, text] : locale["keys"].members()) {
            const std::string words = text.toText();
            // Steps by whole UTF-8 characters, not bytes. A line break is left out, as it is not
            // drawn.
            for (const char* at = words.c_str(); *at; at = g_utf8_next_char(at))
                if (const char32_t character = g_utf8_get_char(at); character != U'\n')
                    characters.insert(character);
        }
    return characters;
}

/// The names of the atlases that `bitmapFont` lists, each with a sheet that keeps the letters' transparency.
std::string atlasesOf(const Value& catalog) {
    // Sheets are listed by file name but the font's atlases without an extension, so "letters"
    // clashes with a sheet "letters.jpg". JPEG has no alpha channel.
    std::set<std::string> sheets;
    for (const Value& sheet : catalog["atlases"].items())
        sheets.insert(sheet.toText());
    std::vector<std::string> names;
    for (const Value& atlas : catalog["bitmapFont"].items()) {
        const std::string name = atlas.toText();
        if (sheets.contains(name + ".jpg"))
            throw ContentError("catalog.json",
                               fmt::format("the bitmap font needs an atlas with transparency, and \"{}\" "
                                           "is a .jpg",
                                           name));
        names.push_back(name);
    }
    // Joined with blanks because placeInAtlases() splits the `atlas` attribute at them.
    return fmt::format("{}", fmt::join(names, " "));
}

// A blank such as the space has no coverage and a width of 0, but keeps its advance. `face` is
// remembered because kerning must be read from the face that drew the glyph.
struct Glyph {
    char32_t character;
    FT_Face face;
    int x = 0;
    int y = 0;
    int width = 0; // With the padding.
    int height = 0;
    int left = 0; // From the pen to the rectangle, in pixels.
    int top = 0;  // From the line's top to the rectangle.
    double advance = 0;
    std::vector<std::uint8_t> coverage;
};

/// Renders a character from the first face that has it.
std::optional<Glyph> render(char32_t character, const std::vector<FT_Face>& faces, int baseline) {
    for (FT_Face face : faces) {
        // Index 0 means that the face lacks the character. A glyph that fails to load also moves
        // on to the next face.
        const FT_UInt index = FT_Get_Char_Index(face, character);
        if (!index || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
            continue;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        // FreeType measures bitmap_top upwards from the baseline, while the table counts down from
        // the line's top: with a baseline at 44 and a bitmap_top of 34, the ink starts at 10 and
        // the padded rectangle at 9. Advances come in 64ths of a pixel, so 1760 is 27.5.
        Glyph glyph{.character = character,
                    .face = face,
                    .left = slot->bitmap_left - PADDING,
                    .top = baseline - slot->bitmap_top - PADDING,
                    .advance = slot->advance.x / 64.0};
        if (bitmap.width == 0 || bitmap.rows == 0)
            return glyph;
        glyph.width = static_cast<int>(bitmap.width) + 2 * PADDING;
        glyph.height = static_cast<int>(bitmap.rows) + 2 * PADDING;
        // Starts as zeros, so the border stays clear. The pixels are copied out because the next
        // glyph loaded overwrites the face's slot, and row by row because `pitch` can differ from
        // the width.
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
        for (unsigned row = 0; row < bitmap.rows; ++row)
            std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width,
                        &glyph.coverage[(row + PADDING) * glyph.width + PADDING]);
        return glyph;
    }
    return std::nullopt;
}

/// Shelf after shelf, in the characters' order. Gives the sheet's height.
int pack(std::vector<Glyph>& glyphs) {
    // Glyphs 30 wide start at 2, 34, 66 and so on. The sixteenth would start at 482 and end, with
    // its gap, at 514, past 512, so it opens a new shelf below the tallest glyph of the old one.
    // Blank glyphs take no room and stay at 0, 0.
    int x = GAP;
    int y = GAP;
    int shelf = 0;
    for (Glyph& glyph : glyphs) {
        if (glyph.width == 0)
            continue;
        if (x + glyph.width + GAP > SHEET_WIDTH) {
            x = GAP;
            y += shelf + GAP;
            shelf = 0;
        }
        glyph.x = x;
        glyph.y = y;
        x += glyph.width + GAP;
        shelf = std::max(shelf, glyph.height);
    }
    return y + shelf + GAP;
}

/// White letters, their coverage as alpha.
Picture sheetOf(const std::vector<Glyph>& glyphs, int height) {
    Picture sheet(SHEET_WIDTH, height);
    for (const Glyph& glyph : glyphs)
        for (int row = 0; row < glyph.height; ++row)
            for (int column = 0; column < glyph.width; ++column) {
                // The colour is multiplied by the coverage as well: a coverage of 128 gives
                // 0x80808080, not white at half alpha.
                const std::uint32_t alpha = glyph.coverage[row * glyph.width + column];
                sheet.pixels[static_cast<std::size_t>(glyph.y + row) * SHEET_WIDTH + glyph.x + column] =
                    alpha << 24 | alpha << 16 | alpha << 8 | alpha;
            }
    return sheet;
}

std::string tableOf(const std::vector<Glyph>& glyphs, int baseline, int height) {
    pugi::xml_document document;
    pugi::xml_node font = document.append_child("font");
    pugi::xml_node info = font.append_child("info");
    info.append_attribute("face") = BitmapFont::NAME;
    info.append_attribute("size") = EM_PIXELS;
    // The typeface's line spacing, so that a text keeps its place whichever of the two draws it.
    pugi::xml_node common = font.append_child("common");
    common.append_attribute("lineHeight") = std::round(TextLayout::LINE_HEIGHT * EM_PIXELS * 100) / 100;
    common.append_attribute("base") = baseline;
    common.append_attribute("scaleW") = SHEET_WIDTH;
    common.append_attribute("scaleH") = height;

    pugi::xml_node chars = font.append_child("chars");
    chars.append_attribute("count") = glyphs.size();
    for (const Glyph& glyph : glyphs) {
        pugi::xml_node entry = chars.append_child("char");
        entry.append_attribute("id") = static_cast<unsigned>(glyph.character);
        entry.append_attribute("x") = glyph.x;
        entry.append_attribute("y") = glyph.y;
        entry.append_attribute("width") = glyph.width;
        entry.append_attribute("height") = glyph.height;
        entry.append_attribute("xoffset") = glyph.left;
        entry.append_attribute("yoffset") = glyph.top;
        entry.append_attribute("xadvance") = glyph.advance;
    }

    pugi::xml_node kernings = font.append_child("kernings");
    // Tries each ordered pair, since "AV" and "VA" have separate kerning. Both glyphs must come
    // from one face, because a glyph index means nothing in another. Pairs without kerning get no
    // entry.
    for (const Glyph& first : glyphs)
        for (const Glyph& second : glyphs) {
            FT_Vector kerning{};
            if (first.face != second.face || !FT_HAS_KERNING(first.face) ||
                FT_Get_Kerning(first.face, FT_Get_Char_Index(first.face, first.character),
                               FT_Get_Char_Index(second.face, second.character), FT_KERNING_UNFITTED, &kerning) != 0 ||
                kerning.x == 0)
                continue;
            pugi::xml_node entry = kernings.append_child("kerning");
            entry.append_attribute("first") = static_cast<unsigned>(first.character);
            entry.append_attribute("second") = static_cast<unsigned>(second.character);
            // Also in 64ths of a pixel, and not rounded: -96 gives -1.5.
            entry.append_attribute("amount") = kerning.x / 64.0;
        }
    // Counts the entries just added, so it has to follow the loops.
    kernings.prepend_attribute("count") = std::distance(kernings.begin(), kernings.end());

    std::ostringstream xml;
    document.save(xml);
    return xml.str();
}

} // namespace

BitmapFont::BitmapFont(const Folders& folders, const Value& catalog)
    : _source{.tag = "sprite", .attributes = {{"name", NAME}, {"atlas", atlasesOf(catalog)}}, .where = "catalog.json"} {
    // The library closes when the constructor ends, even by an exception. Until then the faces
    // must stay open, as tableOf() still reads kerning from them.
    FT_Library opened = nullptr;
    FT_Init_FreeType(&opened);
    const Library library(opened, FT_Done_FreeType); // Closing the library closes its faces.
    std::vector<FT_Face> faces;
    for (const Path& file : typefaceFiles(folders, WEIGHT)) {
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), file.c_str(), 0, &face) != 0)
            throw ContentError(file.string(), "is not a font");
        // A width of 0 means the same as the height. The size set here also scales the kerning.
        FT_Set_Pixel_Sizes(face, 0, EM_PIXELS);
        faces.push_back(face);
    }

    const int baseline = static_cast<int>(std::lround(TextLayout::BASELINE * EM_PIXELS));
    std::vector<Glyph> glyphs;
    // The order of `faces` decides which one draws a character; a character that none of them has
    // is left out of the font.
    for (const char32_t character : charactersToSet(folders, drawableCharacters(folders)))
        if (auto glyph = render(character, faces, baseline))
            glyphs.push_back(std::move(*glyph));
    const int height = pack(glyphs);
    _table = tableOf(glyphs, baseline, height);

    // The PNG is made here and not in the recipe, so that its key can come from the bytes: texts
    // that change without changing the picture leave the atlas sheets as they are.
    const std::string png = sheetOf(glyphs, height).toPng();
    // `source` points into this object, so a copy's sprite would still refer to the original;
    // hence the deleted copy operations.
    _sprite = Art{.name = NAME,
                  .source = &_source,
                  .size = Point{SHEET_WIDTH / DENSITY, height / DENSITY},
                  .origin = {},
                  .width = SHEET_WIDTH,
                  .height = height,
                  .png = {fingerprint("bitmap font " + png), [png] { return png; }}};
}

} // namespace lumbrook::bake
