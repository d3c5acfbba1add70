/*
 * Lays out, measures and draws the text of a field. layout() gathers the settings into a request
 * and makes a new layout only when that differs from the cached one's, so setters just store
 * values. Bounds, line count and fit are read from its result, and walkLines() turns it into pen
 * positions for both drawing and inkLines(). draw() paints the border, then either bitmap letters
 * in one pass or typeface letters in up to three coats.
 */
#include "platform/display/TextField.h"

#include "platform/display/Texture.h"
#include "platform/display/render/Painter.h"
#include "platform/display/text/BitmapFont.h"
#include "platform/display/text/TextLayout.h"
#include "platform/display/text/Typeface.h"

#include <algorithm>
#include <numbers>

namespace lumbrook {

namespace {

constexpr double MIN_READABLE_SHARE = 0.6;
// In ems.
constexpr double MAX_OUTLINE = 0.2;
// Sideways shift per unit of height: a point half an em above the baseline moves 0.1 em to the
// right.
constexpr double ITALIC_SLANT = 0.2;
// In stage units.
constexpr double BORDER_WIDTH = 1;
constexpr double UNDERLINE_TOP = 0.12;
constexpr double UNDERLINE_THICKNESS = 0.08;
/// How much of a glyph's field is left around its bare edge; the rest is drawn only when an outline needs it.
constexpr double FIELD_MARGIN = 0.03;

/// One coat of the lettering: the shadow, the outline or the letters themselves. Lengths are in units.
struct Coat {
    Color color;
    double opacity = 1;
    double growth = 0;
    double softness = 0;
    Point offset;
};

bool growsAcross(AutoSize mode) {
    return mode == AutoSize::Horizontal || mode == AutoSize::Both;
}

bool growsDown(AutoSize mode) {
    return mode == AutoSize::Vertical || mode == AutoSize::Both;
}

/// The share of the spare room that goes before the text.
template <class Align>
double shareBefore(Align align) {
    // Relies on the order of the enumerators in both enums: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<int>(align) / 2.0;
}

/// Calls `place(character, pen)` for each character of the text, with the pen's place on its baseline, in units, and
/// `startLine(line, pen)` before the characters of each line.
template <class StartLine, class Place>
void walkLines(const TextField& field, const TextLayout& layout, Point offset, StartLine startLine, Place place) {
    const double em = layout.fontSize;
    const Rectangle block = field.textBounds().translated(offset);
    double baseline = block.y + layout.baseline * em;
    for (const TextLayout::Line& line : layout.lines) {
        // The block is already aligned in the box; this aligns a shorter line within the block.
        // Right-aligned in a box 200 wide, a 100-wide block starts at 100 and a 60-wide line in it
        // at 140.
        Point pen{block.x + (block.width - line.width * em) * shareBefore(field.hAlign), baseline};
        startLine(line, pen);
        char32_t previous = 0;
        for (const char32_t character : line.characters) {
            // Kerning moves the pen before the character is placed, so it shifts this glyph and
            // those after it. `previous` restarts at 0, so no pair spans a line break.
            pen.x += layout.kerning(std::exchange(previous, character), character) * em;
            place(character, pen);
            pen.x += layout.advance(0, character) * em;
        }
        baseline += layout.lineHeight * em;
    }
}

// The rule grows with the coat, so an outline surrounds it too. Italics do not slant it.
void drawUnderline(Painter& painter, const TextLayout::Line& line, Point pen, double em, double growth, Color color,
                   double opacity) {
    const Rectangle rule{pen.x, pen.y + UNDERLINE_TOP * em, line.width * em, UNDERLINE_THICKNESS * em};
    painter.drawQuad(nullptr, {}, rule.inflated(growth, growth).corners(), {color, opacity});
}

void drawGlyph(Painter& painter, const Typeface::Glyph& glyph, double inset, const Matrix& placement,
               const Painter::Ink& ink) {
    Corners corners = glyph.area.inflated(-inset, -inset).corners();
    for (Point& corner : corners)
        corner = placement.apply(corner);
    // The coordinates shrink in the same proportion as the quad, so the edges are cut off without
    // scaling the glyph: an inset of 0.1 on an area 1 em wide takes a tenth of the coordinates'
    // width from each side.
    const Rectangle coordinates = glyph.coordinates.inflated(-inset * glyph.coordinates.width / glyph.area.width,
                                                             -inset * glyph.coordinates.height / glyph.area.height);
    painter.drawQuad(glyph.page, coordinates.corners(), corners, ink);
}

void drawCoat(Painter& painter, const TextField& field, const TextLayout& layout, const Coat& coat) {
    const double em = layout.fontSize;
    const double reach = Typeface::FIELD_REACH * em;
    // At least one pixel wide, and otherwise narrow enough for its outer half to end within the
    // field. With reach 4, growth 1 and softness 10 the fade is 6, since 1 + 6 / 2 = 4.
    const double fade = std::max(1 / painter.pixelsPerUnit(), std::min(coat.softness, 2 * (reach - coat.growth)));
    // Half is the value at the bare edge, and growth lowers it, down to 0 at full reach. In the
    // same example the edge is at 0.5 - 1 / 8 = 0.375 and the steepness is 8 / 6.
    const Painter::Ink ink{coat.color, coat.opacity, 0.5 - coat.growth / (2 * reach), 2 * reach / fade};
    // Trims the quad to what this coat can colour. At em 20, growth 1 and fade 0.5 need 1.25 / 20
    // = 0.0625 em beyond the bare edge, and the margin makes it 0.0925.
    const double inset = std::max(Typeface::FIELD_REACH - FIELD_MARGIN - (coat.growth + fade / 2) / em, 0.0);
    const double slant = field.italic ? -ITALIC_SLANT * em : 0;

    Typeface& typeface = Typeface::get(field.bold);
    const auto startLine = [&](const TextLayout::Line& line, Point pen) {
        if (field.underline)
            drawUnderline(painter, line, pen, em, coat.growth, coat.color, coat.opacity);
    };
    walkLines(field, layout, coat.offset, startLine, [&](char32_t character, Point pen) {
        if (const Typeface::Glyph& glyph = typeface.glyph(character); glyph.page)
            drawGlyph(painter, glyph, inset, {em, 0, slant, em, pen.x, pen.y}, ink);
    });
}

/// Letters of a bitmap font, tinted with the field's colour.
void drawLetters(Painter& painter, const TextField& field, const TextLayout& layout, const BitmapFont& font) {
    const double em = layout.fontSize;
    const Texture& texture = *font.texture();
    const double slant = field.italic ? -ITALIC_SLANT * em : 0;
    const auto startLine = [&](const TextLayout::Line& line, Point pen) {
        if (field.underline)
            drawUnderline(painter, line, pen, em, 0, field.color, 1);
    };
    walkLines(field, layout, {}, startLine, [&](char32_t character, Point pen) {
        const BitmapFont::Glyph& glyph = font.glyph(character);
        if (glyph.region.isEmpty())
            return;
        const Matrix placement{em, 0, slant, em, pen.x, pen.y};
        Corners corners = glyph.area.corners();
        for (Point& corner : corners)
            corner = placement.apply(corner);
        Corners coordinates = glyph.region.corners();
        for (Point& corner : coordinates)
            corner = texture.surfaceCoordinates(corner);
        painter.drawQuad(texture.surface(), coordinates, corners, {field.color});
    });
}

/// A line one unit wide inside each edge of the box.
void drawBorder(Painter& painter, const Rectangle& box, Color color) {
    if (box.isEmpty())
        return;
    const double line = std::min({BORDER_WIDTH, box.width, box.height});
    painter.fillRectangle({box.x, box.y, box.width, line}, color);
    painter.fillRectangle({box.x, box.bottom() - line, box.width, line}, color);
    // The sides run between the top and bottom lines, so corners are not painted twice; a box less
    // than two lines high leaves nothing for them.
    const double side = std::max(0.0, box.height - 2 * line);
    painter.fillRectangle({box.x, box.y + line, line, side}, color);
    painter.fillRectangle({box.right() - line, box.y + line, line, side}, color);
}

} // namespace

TextField::BitmapFonts& TextField::bitmapFonts() {
    static BitmapFonts fonts;
    return fonts;
}

void TextField::registerBitmapFont(Ref<BitmapFont> font, std::string name) {
    if (font)
        bitmapFonts()[std::move(name)] = std::move(font);
}

void TextField::unregisterBitmapFont(std::string_view name) {
    if (const auto found = bitmapFonts().find(name); found != bitmapFonts().end())
        bitmapFonts().erase(found);
}

Ref<BitmapFont> TextField::getBitmapFont(std::string_view name) {
    const auto found = bitmapFonts().find(name);
    return found == bitmapFonts().end() ? nullptr : found->second;
}

TextField::TextField(double width, double height, std::string text, double size, Color textColor, bool isBold)
    : fontSize(size), color(textColor), bold(isBold), _text(std::move(text)), _size{width, height} {}

// Defined here because the header only declares TextLayout, and unique_ptr needs the complete type
// to delete it.
TextField::~TextField() = default;

const TextLayout& TextField::layout() const {
    // Zero stands for a direction in which the field grows; localBounds() then takes that side
    // from the finished layout.
    const Point box{growsAcross(autoSize) ? 0 : _size.x, growsDown(autoSize) ? 0 : _size.y};
    Ref<BitmapFont> bitmapFont = getBitmapFont(font);
    TextLayout::Request request{_text, fontSize, bold, box, autoScale, std::move(bitmapFont), kerning};
    // Alignment, italics, underline and colours are not in the request, so changing them costs no
    // new layout. A rebuild destroys the old one, so a returned reference must not be kept across
    // a change of settings.
    if (!_layout || _layout->request != request)
        _layout = std::make_unique<TextLayout>(std::move(request));
    return *_layout;
}

Rectangle TextField::localBounds() const {
    return {0, 0, growsAcross(autoSize) ? layout().size().x : _size.x,
            growsDown(autoSize) ? layout().size().y : _size.y};
}

Rectangle TextField::textBounds() const {
    const Point size = layout().size();
    // The qualified call ignores a subclass's override. Spare room is negative when the text is
    // larger than the box: 120 in 100, centred, starts at -10 and sticks out equally on both
    // sides.
    const Point spare = TextField::localBounds().size() - size;
    return {spare.x * shareBefore(hAlign), spare.y * shareBefore(vAlign), size.x, size.y};
}

std::vector<Rectangle> TextField::inkLines() const {
    const TextLayout& text = layout();
    const double em = text.fontSize;
    // A glyph's ink, in ems from the pen's place; empty for a blank.
    const auto inkOf = [font = text.request.bitmapFont.get(), &typeface = Typeface::get(bold)](char32_t character) {
        if (font) {
            const BitmapFont::Glyph& glyph = font->glyph(character);
            return glyph.region.isEmpty() ? Rectangle{} : glyph.area;
        }
        const Typeface::Glyph& glyph = typeface.glyph(character);
        // The area includes the field around the letter, which is not ink.
        return glyph.page ? glyph.area.inflated(-Typeface::FIELD_REACH, -Typeface::FIELD_REACH) : Rectangle{};
    };
    std::vector<Rectangle> lines;
    const auto startLine = [&](const TextLayout::Line&, Point) {
        // The empty rectangle of a line without ink is reused by the next, so "a", a blank line
        // and "b" give two rectangles, and an index here is not a line number. A last leftover is
        // removed below.
        if (lines.empty() || !lines.back().isEmpty())
            lines.emplace_back();
    };
    walkLines(*this, text, {}, startLine, [&](char32_t character, Point pen) {
        const Rectangle area = inkOf(character);
        if (area.isEmpty())
            return;
        const Rectangle placed{pen.x + area.x * em, pen.y + area.y * em, area.width * em, area.height * em};
        Rectangle& ink = lines.back();
        ink = ink.isEmpty() ? placed : ink.united(placed);
    });
    if (!lines.empty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

double TextField::fittedFontSize() const {
    return layout().fontSize;
}

int TextField::lineCount() const {
    return static_cast<int>(layout().lines.size());
}

bool TextField::overflows() const {
    return !layout().fits || fittedFontSize() < fontSize * MIN_READABLE_SHARE;
}

void TextField::setWidth(double width) {
    _size.x = width;
}

void TextField::setHeight(double height) {
    _size.y = height;
}

void TextField::draw(Painter& painter) const {
    if (border)
        drawBorder(painter, localBounds(), color);
    const TextLayout& text = layout();
    // The border comes before this, so an empty field still shows it. The margin leaves room for
    // an outline, at most 0.2 em.
    if (text.lines.empty() || !painter.isInView(textBounds().inflated(text.fontSize, text.fontSize)))
        return;
    if (const auto& font = text.request.bitmapFont)
        return drawLetters(painter, *this, text, *font);

    // Outline and shadow shrink with the letters.
    const double shrink = text.fontSize / fontSize;
    const bool hasOutline = glow && glow->strength > 0;
    // With size 40 shrunk to 20, a blur of 12 becomes 6 and is then held to 0.2 * 20 = 4.
    const double outline = hasOutline ? std::clamp(glow->blur * shrink, 0.0, MAX_OUTLINE * text.fontSize) : 0;
    if (shadow && shadow->strength > 0) {
        const double angle = shadow->angle * std::numbers::pi / 180;
        const Point offset = Point{std::cos(angle), std::sin(angle)} * (shadow->distance * shrink);
        // Strength above 1 sharpens the shadow and below 1 thins it: for an unshrunk blur of 4,
        // strength 2 gives softness 2, while 0.5 keeps 4 at half the opacity.
        const double softness = shadow->blur * shrink / std::max(shadow->strength, 1.0);
        drawCoat(painter, *this, text,
                 {shadow->color, shadow->alpha * std::min(shadow->strength, 1.0), outline, softness, offset});
    }
    // Each coat covers the whole text before the next one starts, so a letter's outline does not
    // lie over its neighbour's face.
    if (hasOutline)
        drawCoat(painter, *this, text, {glow->color, glow->alpha * std::min(glow->strength, 1.0), outline});
    drawCoat(painter, *this, text, {color});
}

} // namespace lumbrook
