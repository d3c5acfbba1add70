#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"

#include <map>
#include <string>
#include <string_view>

namespace lumbrook {

class Texture;

/// Letters cut from one picture, such as an atlas region, by a glyph table. Text fields draw with it when their font
/// names it (TextField::registerBitmapFont). Measures are in ems, the font's size.
///
/// The table is the usual XML of bitmap fonts, in pixels of the picture:
/// `<font><info face size/><common lineHeight base/><chars><char id x y width height xoffset yoffset xadvance/>...
/// </chars><kernings><kerning first second amount/>...</kernings></font>`. The letters are white, for the field's
/// colour to tint them.
class BitmapFont {
public:
    struct Glyph {
        Rectangle region; // On the texture, in its own units; empty for a blank.
        Rectangle area;   // From the pen's place on the baseline.
        double advance = 0;
    };

    /// Null without a texture, or when the table cannot be read or has no size.
    static Ref<BitmapFont> fromXml(std::string_view xml, Ref<Texture> texture);

    BitmapFont(std::string name, Ref<Texture> texture, double lineHeight, double baseline);

    /// The face's name in the table.
    const std::string& name() const { return _name; }
    const Ref<Texture>& texture() const { return _texture; }
    /// From one line's top to the next.
    double lineHeight() const { return _lineHeight; }
    /// From a line's top.
    double baseline() const { return _baseline; }

    /// A character that the table lacks is drawn as a question mark, or, without one, not at all.
    const Glyph& glyph(char32_t character) const;
    bool hasGlyph(char32_t character) const { return _glyphs.contains(character); }
    /// How much closer (when negative) the second letter of a pair stands to the first.
    double kerning(char32_t first, char32_t second) const;

    void addGlyph(char32_t character, Glyph glyph) { _glyphs[character] = glyph; }
    void addKerning(char32_t first, char32_t second, double amount) { _kernings[{first, second}] = amount; }

private:
    std::string _name;
    Ref<Texture> _texture;
    double _lineHeight;
    double _baseline;
    std::map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
};

} // namespace lumbrook
