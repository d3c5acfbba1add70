#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>

namespace lumbrook {

struct TextLayout;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
/// The directions in which a field takes the size of its text. Growing horizontally turns wrapping off.
enum class AutoSize { None, Horizontal, Vertical, Both };

/// UTF-8 text in a box, in the game's one typeface. Lines break at "\n" and wrap between words.
///
/// `glow` is drawn as an outline. Setting the width or height resizes the box without touching the scale. Every
/// measurement is up to date as soon as something is changed.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = {}, double size = 12, Color textColor = 0,
              bool isBold = false);
    ~TextField() override;

    double fontSize;
    Color color;
    bool bold;
    bool italic = false;
    bool underline = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    /// Shrinks the text until it fits the box.
    bool autoScale = false;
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
