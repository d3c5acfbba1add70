#include "core/vos/TextStyle.h"

#include "core/utils/DisplayUtil.h"
#include "platform/data/Record.h"

namespace lumbrook {

namespace {

/// The field list stays here, out of a header that every view includes.
struct StyleRecord : TextStyle {
    RECORD_FIELDS(font, size, color, alpha, bold, italic, underline, hAlign, vAlign, autoScale, x, y, width, height,
                  margin, glowColor, glowAlpha, glowBlur, glowStrength, shadowAngle, shadowDistance, shadowColor,
                  shadowAlpha, shadowBlur, shadowStrength)
};

void applyAlignment(TextField& field, const TextStyle& style) {
    if (!style.hAlign.empty())
        field.hAlign = style.hAlign == "left" ? HAlign::Left : style.hAlign == "right" ? HAlign::Right : HAlign::Center;
    if (!style.vAlign.empty())
        field.vAlign = style.vAlign == "top" ? VAlign::Top : style.vAlign == "bottom" ? VAlign::Bottom : VAlign::Center;
}

void applyFilters(TextField& field, const TextStyle& style) {
    field.glow.reset();
    field.shadow.reset();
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
    StyleRecord style{base};
    style.readFields(entry);
    if (entry.has("offsets"))
        style.offsets = DisplayUtil::toPoint(entry["offsets"]);
    if (!entry["cx"].isNone())
        style.x = toInt32(entry["cx"].toNumber() - style.width / 2.0);
    if (!entry["cy"].isNone())
        style.y = toInt32(entry["cy"].toNumber() - style.height / 2.0);
    return style;
}

void TextStyle::applyStyle(TextField& field, const TextStyle& style) {
    field.fontSize = style.size;
    field.color = style.color;
    field.alpha = style.alpha;
    field.bold = style.bold;
    field.italic = style.italic;
    field.underline = style.underline;
    field.autoScale = style.autoScale;
    applyAlignment(field, style);
    applyFilters(field, style);
    field.x = style.x + style.offsets.x + style.margin;
    field.y = style.y + style.offsets.y;
    field.setSize(std::max(0.0, style.width - 2 * style.margin), style.height);
}

} // namespace lumbrook
