/*
 * Breaks UTF-8 text into lines for a box. The constructor does the work: it decodes the text, has
 * LineBreaker cut it by widths in ems, and compares the outcome with the box in units, again at
 * smaller sizes if it may shrink. LineBreaker measures through the layout's own advance, so the
 * request must be in place before it runs.
 */
#include "platform/display/text/TextLayout.h"

#include "platform/display/text/BitmapFont.h"
#include "platform/display/text/Typeface.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace lumbrook {

namespace {

constexpr double SHRINK_STEP = 0.96;
// Checked after a size has been tried, so the last one may lie just below: from 20, the 40th step
// gives about 3.91 and ends the search.
constexpr double MIN_FONT_SIZE = 4;
constexpr double SLACK = 1e-6; // Lets a text fit a box that was made from its own measure.

/// Damaged sequences become question marks.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[at++]);
        // The leading ones of the first byte give the sequence's length: 0 for ASCII, 1 for a
        // stray continuation byte. For C3 A9 it is 2, the mask 0x1F leaves 3, and 3 << 6 | 0x29
        // makes U+00E9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so that a cut-off character
        // does not swallow the next one.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read)
            character = character << 6 | (text[at++] & 0x3F);
        const bool isSound = length == 0 || (length > 1 && length <= 4 && read == length);
        // Carriage returns go, so that CR LF makes one break, and tabs become spaces because
        // LineBreaker knows no other blank but the newline.
        if (character != U'\r')
            characters += !isSound ? U'?' : character == U'\t' ? U' ' : character;
    }
    return characters;
}

/// Breaks text into lines no wider than a limit, in ems: after a blank; after a hyphen inside a word too wide for a
/// line of its own, as "arc-" over "en-ciel"; or if allowed inside a word.
class LineBreaker {
public:
    LineBreaker(const TextLayout& layout, double limit, bool maySplitWords)
        : _layout(layout), _limit(limit), _maySplitWords(maySplitWords) {}

    std::vector<TextLayout::Line> breakText(std::u32string_view text) const {
        std::vector<TextLayout::Line> lines;
        while (!text.empty()) {
            const std::u32string_view taken = text.substr(0, firstLineLength(text));
            // The blanks at the break are consumed but neither shown nor measured. With nothing
            // but blanks the search gives npos, which plus 1 is 0: an empty line.
            const std::u32string_view shown = taken.substr(0, taken.find_last_not_of(U" \n") + 1);
            lines.push_back({std::u32string(shown), widthOf(shown)});
            text.remove_prefix(taken.size());
        }
        return lines;
    }

private:
    // Returns at least 1 for a text that is not empty, which lets breakText come to an end. If
    // there is no place to break, the line runs on past the limit.
    std::size_t firstLineLength(std::u32string_view text) const {
        double width = 0;
        std::size_t lastBreak = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == U'\n')
                return i + 1;
            width += _layout.advance(i > 0 ? text[i - 1] : 0, text[i]);
            // A space may overhang, as it is trimmed later. With advances of 1 and a limit of 2,
            // "ab cd" passes the limit at the space, notes a break at 3, and returns 3 at the "c".
            if (text[i] != U' ' && width > _limit && (lastBreak > 0 || (_maySplitWords && i > 0)))
                return lastBreak > 0 ? lastBreak : i;
            if (text[i] == U' ' || (text[i] == U'-' && i > 0 && text[i - 1] != U' ' && isTooWide(text, i)))
                lastBreak = i + 1;
        }
        return text.size();
    }

    /// Whether the word around a position is wider than a line.
    bool isTooWide(std::u32string_view text, std::size_t at) const {
        constexpr std::u32string_view BLANKS = U" \n";
        // The text starts at the current line, so a word's part on earlier lines is not counted:
        // once "arc-" is cut off, "en-ciel" is judged by itself.
        const std::size_t before = text.find_last_of(BLANKS, at);
        const std::size_t start = before == std::u32string_view::npos ? 0 : before + 1;
        return widthOf(text.substr(start, text.find_first_of(BLANKS, at) - start)) > _limit;
    }

    double widthOf(std::u32string_view characters) const {
        double width = 0;
        char32_t previous = 0;
        for (const char32_t character : characters)
            width += _layout.advance(std::exchange(previous, character), character);
        return width;
    }

    const TextLayout& _layout;
    double _limit;
    bool _maySplitWords;
};

double limitOf(double side) {
    // Infinity stays infinity when divided by the font size, so such a side never causes a break
    // or a misfit.
    return side > 0 ? side + SLACK : std::numeric_limits<double>::infinity();
}

} // namespace

TextLayout::TextLayout(Request wanted) : request(std::move(wanted)), fontSize(request.fontSize) {
    if (const auto& font = request.bitmapFont) {
        lineHeight = font->lineHeight();
        baseline = font->baseline();
    }
    const std::u32string characters = decodeUtf8(request.text);
    if (characters.empty() || !(fontSize > 0))
        return;
    const Point limit{limitOf(request.box.x), limitOf(request.box.y)};
    for (;; fontSize *= SHRINK_STEP) {
        // Words are split only when the size is fixed. When it may shrink, a word that is too wide
        // must stay whole and fail the test below, to bring on the next size.
        lines = LineBreaker(*this, limit.x / fontSize, !request.mayShrink).breakText(characters);
        // The leading above the first line and below the last may stick out.
        fits = size().x <= limit.x && size().y - (lineHeight - 1) * fontSize <= limit.y;
        if (fits || !request.mayShrink || fontSize <= MIN_FONT_SIZE)
            return;
    }
}

Point TextLayout::size() const {
    double width = 0;
    for (const Line& line : lines)
        width = std::max(width, line.width);
    return Point{width, lineHeight * static_cast<double>(lines.size())} * fontSize;
}

double TextLayout::advance(char32_t previous, char32_t character) const {
    const auto& font = request.bitmapFont;
    if (!font)
        return Typeface::get(request.bold).advance(character);
    // The advance may be that of the question mark, while kerning goes by the character asked for.
    return font->glyph(character).advance + kerning(previous, character);
}

double TextLayout::kerning(char32_t previous, char32_t character) const {
    return request.bitmapFont && request.kerning ? request.bitmapFont->kerning(previous, character) : 0;
}

} // namespace lumbrook
