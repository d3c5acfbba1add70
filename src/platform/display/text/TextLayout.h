#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"

#include <string>
#include <vector>

namespace lumbrook {

class BitmapFont;

/// A text broken into lines for a box, at the size at which it fits.
struct TextLayout {
    // In ems, for the typeface; a bitmap font has its own.
    static constexpr double LINE_HEIGHT = 1.2;
    static constexpr double BASELINE = 0.965; // From the top of a line; it centres capitals and digits.

    struct Request {
        std::string text;
        double fontSize = 0;
        bool bold = false;
        Point box; // A side of 0 sets no limit.
        bool mayShrink = false;
        Ref<BitmapFont> bitmapFont; // Null for the typeface.
        bool kerning = false;       // Of the bitmap font's pairs.

        bool operator==(const Request&) const = default;
    };
    struct Line {
        std::u32string characters;
        double width = 0; // In ems.
    };

    explicit TextLayout(Request wanted);

    /// What the lines cover, in units.
    Point size() const;

    /// How far the pen moves for a character after another, kerning included, in ems; `previous` is 0 at a line's
    /// start.
    double advance(char32_t previous, char32_t character) const;
    /// How much further (or, when negative, less far) the pen moves between the two.
    double kerning(char32_t previous, char32_t character) const;

    Request request;
    double lineHeight = LINE_HEIGHT; // In ems.
    double baseline = BASELINE;      // In ems, from a line's top.
    std::vector<Line> lines;
    double fontSize = 0;
    bool fits = true;
};

} // namespace lumbrook
