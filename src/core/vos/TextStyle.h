#pragma once

#include "platform/display/Geometry.h"

#include <optional>
#include <string>

namespace lumbrook {

class TextField;
class Value;

/// How a text looks and where its box lies: a style entry of the layout table.
/// A font name is a bitmap font's that the display framework has registered, or else stands for the game's one
/// typeface, whose glow is drawn as an outline as wide as its blur.
struct TextStyle {
    /// `base` with the keys of a layout entry over it. The style read from an entry is kept for the next reading of
    /// the same entry over the same base, until the entry changes.
    static TextStyle fromEntry(const Value& entry, const TextStyle& base);
    static void applyStyle(TextField& field, const TextStyle& style);
    /// A style of the given look. `filters`, an object, supplies the glow and shadow fields by name; `bounds` the
    /// box.
    static TextStyle createStyle(const std::string& font, double size, Color color, const Value* filters = nullptr,
                                 const std::string& align = "center", bool bold = false,
                                 std::optional<Rectangle> bounds = {}, std::optional<Point> offsets = {},
                                 double alpha = 1, double letterSpacing = 0, double leading = 0);

    /// Every field by name; `offsets` as {x, y}.
    Value toObject() const;

    bool operator==(const TextStyle&) const = default;

    std::string font = "Times New Roman";
    double size = 12;
    Color color = 0;
    double alpha = 1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string hAlign = "center"; // Or "left", "right".
    std::string vAlign = "center"; // Or "top", "bottom".
    bool kerning = false;          // Of a bitmap font's pairs of letters; the typeface is set with its own spacing.
    // Carried, and not applied.
    double letterSpacing = 0;
    double leading = 0;
    bool autoScale = true; // The text shrinks to fit the box.
    bool border = false;   // The box is outlined.

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Point offsets;     // Added to x and y.
    double margin = 0; // Kept free inside the box's left and right edges.

    Color glowColor = 0xFFFFFF;
    double glowAlpha = 1;
    double glowBlur = 3;
    double glowStrength = 0; // 0 is no glow.
    int glowQuality = 1;     // Blur passes; the outline needs only one.

    int shadowAngle = 45;
    double shadowDistance = 2;
    Color shadowColor = 0;
    double shadowAlpha = 1;
    double shadowBlur = 3;
    double shadowStrength = 0; // 0 is no shadow.
    int shadowQuality = 1;
};

} // namespace lumbrook
