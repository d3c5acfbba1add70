#include "core/vos/TextStyle.h"

#include "core/utils/DisplayUtil.h"
#include "platform/data/Record.h"

#include <unordered_map>

namespace lumbrook {

namespace {

/// The field list stays here, out of a header that every view includes.
struct StyleRecord : TextStyle {
    RECORD_FIELDS(font, size, color, alpha, bold, italic, underline, hAlign, vAlign, kerning, letterSpacing, leading,
                  autoScale, border, x, y, width, height, margin, glowColor, glowAlpha, glowBlur, glowStrength,
                  glowQuality, shadowAngle, shadowDistance, shadowColor, shadowAlpha, shadowBlur, shadowStrength,
                  shadowQuality)
};

/// The glow and shadow fields, which a style's filters object may supply.
struct FilterFields {
    Color glowColor = 0xFFFFFF;
    double glowAlpha = 1;
    double glowBlur = 3;
    double glowStrength = 0;
    int glowQuality = 1;
    int shadowAngle = 45;
    double shadowDistance = 2;
    Color shadowColor = 0;
    double shadowAlpha = 1;
    double shadowBlur = 3;
    double shadowStrength = 0;
    int shadowQuality = 1;
    RECORD_FIELDS(glowColor, glowAlpha, glowBlur, glowStrength, glowQuality, shadowAngle, shadowDistance, shadowColor,
                  shadowAlpha, shadowBlur, shadowStrength, shadowQuality)
};

/// A style read from a layout entry, kept by the entry's members. The copy of the entry held here shares them, so
/// that a change to the entry, wherever it is made, gives it members of their own (and a new key) rather than
/// changing these in place, and no other entry is given their address while they are kept.
struct ReadStyle {
    Value entry;
    TextStyle base;
    TextStyle style;
};

/// Enough for every text style of the layout table; a table that is replaced leaves its entries here until then.
constexpr std::size_t MOST_READ_STYLES = 4096;

std::unordered_map<const Value::Members*, ReadStyle>& readStyles() {
    thread_local std::unordered_map<const Value::Members*, ReadStyle> styles;
    return styles;
}

void applyAlignment(TextField& field, const TextStyle& style) {
    if (!style.hAlign.empty())
        field.hAlign = style.hAlign == "left" ? HAlign::Left : style.hAlign == "right" ? HAlign::Right : HAlign::Center;
    if (!style.vAlign.empty())
        field.vAlign = style.vAlign == "top" ? VAlign::Top : style.vAlign == "bottom" ? VAlign::Bottom : VAlign::Center;
}

/// Bitmap-font text never has filters.
void applyFilters(TextField& field, const TextStyle& style) {
    field.glow.reset();
    field.shadow.reset();
    if (TextField::getBitmapFont(field.font))
        return;
    if (style.glowStrength != 0)
        field.glow = GlowFilter{style.glowColor, style.glowAlpha, style.glowBlur, style.glowStrength};
    if (style.shadowStrength != 0) {
        field.shadow = DropShadowFilter{.distance = style.shadowDistance,
                                        .angle = static_cast<double>(style.shadowAngle),
                                        .color = style.shadowColor,
                                        .alpha = style.shadowAlpha,
                                        .blur = style.shadowBlur,
                                        .strength = style.shadowStrength};
    }
}

} // namespace

TextStyle TextStyle::fromEntry(const Value& entry, const TextStyle& base) {
    // Only an object has keys to lay over the base.
    if (!entry.isObject())
        return base;
    auto& styles = readStyles();
    const Value::Members* members = &entry.members();
    if (const auto found = styles.find(members); found != styles.end() && found->second.base == base)
        return found->second.style;
    StyleRecord style{base};
    style.readFields(entry);
    if (entry.has("offsets"))
        style.offsets = DisplayUtil::toPoint(entry["offsets"]);
    if (styles.size() >= MOST_READ_STYLES)
        styles.clear();
    styles.insert_or_assign(members, ReadStyle{.entry = entry, .base = base, .style = style});
    return style;
}

TextStyle TextStyle::createStyle(const std::string& font, double size, Color color, const Value* filters,
                                 const std::string& align, bool bold, std::optional<Rectangle> bounds,
                                 std::optional<Point> offsets, double alpha, double letterSpacing, double leading) {
    TextStyle style;
    style.font = font;
    style.size = size;
    style.color = color;
    style.hAlign = align;
    style.bold = bold;
    style.alpha = alpha;
    style.letterSpacing = letterSpacing;
    style.leading = leading;
    if (filters) {
        const auto given = fromValue<FilterFields>(*filters);
        style.glowColor = given.glowColor;
        style.glowAlpha = given.glowAlpha;
        style.glowBlur = given.glowBlur;
        style.glowStrength = given.glowStrength;
        style.glowQuality = given.glowQuality;
        style.shadowAngle = given.shadowAngle;
        style.shadowDistance = given.shadowDistance;
        style.shadowColor = given.shadowColor;
        style.shadowAlpha = given.shadowAlpha;
        style.shadowBlur = given.shadowBlur;
        style.shadowStrength = given.shadowStrength;
        style.shadowQuality = given.shadowQuality;
    }
    if (bounds) {
        style.x = toInt32(bounds->x);
        style.y = toInt32(bounds->y);
        style.width = toInt32(bounds->width);
        style.height = toInt32(bounds->height);
    }
    if (offsets)
        style.offsets = *offsets;
    return style;
}

Value TextStyle::toObject() const {
    Value object = toValue(StyleRecord{*this});
    object.set("offsets", Value::object({{"x", offsets.x}, {"y", offsets.y}}));
    return object;
}

void TextStyle::applyStyle(TextField& field, const TextStyle& style) {
    field.font = style.font;
    field.fontSize = style.size;
    field.color = style.color;
    field.alpha = style.alpha;
    field.bold = style.bold;
    field.italic = style.italic;
    field.underline = style.underline;
    applyAlignment(field, style);
    field.kerning = style.kerning;
    field.autoScale = style.autoScale;
    field.border = style.border;
    applyFilters(field, style);
    field.x = style.x + style.offsets.x + style.margin;
    field.y = style.y + style.offsets.y;
    field.setSize(std::max(0.0, style.width - 2 * style.margin), style.height);
}

} // namespace lumbrook
