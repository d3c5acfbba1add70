#pragma once

#include "platform/display/DisplayObject.h"

#include <map>
#include <memory>

namespace lumbrook {

class BitmapFont;
struct TextLayout;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
/// The directions in which a field takes the size of its text. Growing horizontally turns wrapping off.
enum class AutoSize { None, Horizontal, Vertical, Both };

/// UTF-8 text in a box, in the game's one typeface, or in a registered bitmap font that `font` names. Lines break at
/// "\n" and wrap between words.
///
/// `glow` is drawn as an outline. Bitmap-font text has neither outline nor shadow, nor a bold weight. Setting the width
/// or height resizes the box without touching the scale. Every measurement is up to date as soon as something is
/// changed.
class TextField : public DisplayObject {
public:
    using BitmapFonts = std::map<std::string, Ref<BitmapFont>, std::less<>>;

    /// Lets fields draw with the font under that name, in place of any font registered under it before.
    static void registerBitmapFont(Ref<BitmapFont> font, std::string name);
    static void unregisterBitmapFont(std::string_view name);
    /// Null when no bitmap font has that name.
    static Ref<BitmapFont> getBitmapFont(std::string_view name);
    /// Every registered font, by name.
    static BitmapFonts& bitmapFonts();

    TextField(double width, double height, std::string text = {}, double size = 12, Color textColor = 0,
              bool isBold = false);
    ~TextField() override;

    /// A registered bitmap font's name, or any other for the typeface.
    std::string font;
    double fontSize;
    Color color;
    bool bold;
    bool italic = false;
    bool underline = false;
    /// Whether a bitmap font's pairs of letters are kerned.
    bool kerning = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    /// Shrinks the text until it fits the box.
    bool autoScale = false;
    /// Outlines the box, one unit wide inside its edges, in the text's colour.
    bool border = false;
    AutoSize autoSize = AutoSize::None;
    std::optional<DropShadowFilter> shadow;

    const std::string& text() const { return _text; }
    void setText(std::string text) { _text = std::move(text); }

    /// What the lines cover, in the field's own space.
    Rectangle textBounds() const;
    /// What the letters of each line cover, accents and descenders included, in the field's own space; a line without
    /// any is left out. Outlines and shadows are not counted.
    std::vector<Rectangle> inkLines() const;
    /// The font size after shrinking.
    double fittedFontSize() const;
    int lineCount() const;
    /// True when the text does not fit its box, or had to shrink below 60 % to do so.
    bool overflows() const;

    void setWidth(double width) override;
    void setHeight(double height) override;
    Rectangle localBounds() const override;
    void draw(Painter& painter) const override;

private:
    const TextLayout& layout() const;

    std::string _text;
    Point _size;
    mutable std::unique_ptr<TextLayout> _layout;
};

} // namespace lumbrook
