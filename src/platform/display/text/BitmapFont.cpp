/*
 * Reads a glyph table into a font measured in ems, so that one font serves text of any size.
 * fromXml puts the letters and kerning pairs into two maps, and glyph and kerning then look them
 * up by character.
 */
#include "platform/display/text/BitmapFont.h"

#include "platform/display/Texture.h"

#include <pugixml.hpp>

namespace lumbrook {

namespace {

constexpr char32_t REPLACEMENT = U'?';

} // namespace

Ref<BitmapFont> BitmapFont::fromXml(std::string_view xml, Ref<Texture> texture) {
    pugi::xml_document document;
    if (!texture || !document.load_buffer(xml.data(), xml.size()))
        return nullptr;
    const pugi::xml_node table = document.child("font");
    const double size = table.child("info").attribute("size").as_double();
    // A missing size reads as 0, and the negated comparison turns away NaN too; the measures below
    // are divided by it.
    if (!(size > 0))
        return nullptr;

    const pugi::xml_node common = table.child("common");
    // Read before the texture is moved into the font, which leaves this pointer empty.
    const double pixelsPerUnit = texture->scale();
    auto font = std::make_shared<BitmapFont>(table.child("info").attribute("face").value(), std::move(texture),
                                             common.attribute("lineHeight").as_double(size) / size,
                                             common.attribute("base").as_double(size) / size);
    // Taken back from the font, so that a table without a base gets the same default of one em.
    // The table counts yoffset from the line's top, an area from the baseline: with size 50, base
    // 40 and yoffset 10 the area starts at (10 - 40) / 50 = -0.6, above the baseline.
    const double base = font->baseline() * size;
    for (const pugi::xml_node entry : table.child("chars").children("char")) {
        const auto attribute = [&](const char* name) { return entry.attribute(name).as_double(); };
        const double width = attribute("width");
        const double height = attribute("height");
        font->addGlyph(
            entry.attribute("id").as_uint(),
            {.region = {attribute("x") / pixelsPerUnit, attribute("y") / pixelsPerUnit, width / pixelsPerUnit,
                        height / pixelsPerUnit},
             .area = {attribute("xoffset") / size, (attribute("yoffset") - base) / size, width / size, height / size},
             .advance = attribute("xadvance") / size});
    }
    for (const pugi::xml_node entry : table.child("kernings").children("kerning"))
        font->addKerning(entry.attribute("first").as_uint(), entry.attribute("second").as_uint(),
                         entry.attribute("amount").as_double() / size);
    return font;
}

BitmapFont::BitmapFont(std::string name, Ref<Texture> texture, double lineHeight, double baseline)
    : _name(std::move(name)), _texture(std::move(texture)), _lineHeight(lineHeight), _baseline(baseline) {}

const BitmapFont::Glyph& BitmapFont::glyph(char32_t character) const {
    // Static, since the caller gets a reference that must outlive this call.
    static const Glyph NONE;
    for (const char32_t candidate : {character, REPLACEMENT})
        if (const auto found = _glyphs.find(candidate); found != _glyphs.end())
            return found->second;
    return NONE;
}

// Looks up the characters as given, in that order, even where glyph puts a question mark in their
// place.
double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

} // namespace lumbrook
