/*
 * Checks how text is measured, wrapped, shrunk and drawn, first in the default typeface and then
 * in a small bitmap font. The typeface tests measure sample strings with widthOf and build boxes
 * from the results, so they don't depend on exact letter widths. The bitmap tests use a font table
 * with round metrics, so the expected sizes and rectangles can be worked out by hand. Their
 * fixture registers that font by name for fields to look up, and removes it again after each test.
 */
#include "platform/display/TextField.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/Surface.h"
#include "platform/display/text/BitmapFont.h"
#include "platform/display/text/TextLayout.h"

#include <gtest/gtest.h>

namespace lumbrook {
namespace {

// The box is far wider than the sample strings, so they stay on one line and the result is their
// natural width at size 20. It fits only boxes whose text has that size too.
double widthOf(const std::string& text) {
    return make<TextField>(1000, 100, text, 20)->textBounds().width;
}

TEST(TextField, WrapsBetweenWordsAndAtLineBreaks) {
    // The box is exactly as wide as "acorn oak", so a blank at the end must not count towards the
    // width. Empty text has no line, an empty line between two breaks counts, and a word too long
    // for the box breaks between letters.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"acorn oak", 1}, {"acorn oak ", 1}, {"acorn oak elm", 2}, {"a\n\nb", 3}, {"acornacornacorn", 2},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(make<TextField>(widthOf("acorn oak"), 500, text, 20)->lineCount(), lines) << text;
}

TEST(TextField, SplitsAWordAtItsHyphenOnlyWhenItCannotStayWhole) {
    // Two lines take 48, as the auto-size test expects, so 50 has no room for a third.
    constexpr double TWO_LINES = 50; // At a size of 20.
    struct Case {
        const char* text;
        bool mayShrink;
        double height;
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        {"acorn oak-elm", false, 500, {U"acorn", U"oak-elm"}},
        {"acorn oak-elm", true, 500, {U"acorn", U"oak-elm"}},
        {"oak-elm-ash-fir-yew", false, 500, {U"oak-elm-", U"ash-fir-yew"}},
        {"oak-elm-ash-fir-yew", true, 500, {U"oak-elm-", U"ash-fir-yew"}},
        // Too many lines for the box: the words shrink whole, rather than one that fits a line being split.
        {"acorn oak-elm acorn", true, TWO_LINES, {U"acorn oak-elm", U"acorn"}},
    };
    for (const Case& each : cases) {
        // The box is one letter too narrow for "acorn oak-elm". "oak-elm" fits a line of its own
        // and moves down whole, while "oak-elm-ash-fir-yew" does not and breaks after a hyphen,
        // which stays on the upper line.
        const TextLayout layout({each.text, 20, false, {widthOf("acorn oak-el"), each.height}, each.mayShrink});
        std::vector<std::u32string> lines;
        for (const TextLayout::Line& line : layout.lines)
            lines.push_back(line.characters);
        EXPECT_EQ(lines, each.lines) << each.text;
    }
}

TEST(TextField, ShrinksToFitWithoutSplittingWordsAndReportsOverflow) {
    const double natural = widthOf("Hedgehog");
    auto field = make<TextField>(natural * 0.8, 200, "Hedgehog", 20);
    field->autoScale = true;
    EXPECT_EQ(field->lineCount(), 1);
    // 80% of the natural width allows a size of about 16. The tolerance accepts 15.2 to 16, so the
    // fit may fall a little short.
    EXPECT_NEAR(field->fittedFontSize(), 15.6, 0.4);
    EXPECT_FALSE(field->overflows());

    // Half the width would need a size of about 10; the field must report overflow rather than
    // shrink that far.
    field->setWidth(natural * 0.5);
    EXPECT_TRUE(field->overflows());
    // Unscaled, the word breaks across lines, which a height of 200 can hold. A height of 24 has
    // room for just one of them.
    field->autoScale = false;
    EXPECT_FALSE(field->overflows());
    field->setHeight(24);
    EXPECT_TRUE(field->overflows());
}

TEST(TextField, AutoSizeFollowsTheTextAtOnce) {
    auto field = make<TextField>(10, 10, "one", 20);
    field->autoSize = AutoSize::Both;
    field->setText("one two\nthree");
    // The size is read with no frame stepped after setText. The longer line sets the width, and
    // two lines of 24 make the height.
    EXPECT_EQ(field->width(), widthOf("one two"));
    EXPECT_DOUBLE_EQ(field->height(), 48);
}

TEST(TextField, ReadsUtf8AndSurvivesDamage) {
    // Two characters in four bytes: reading them byte by byte would give four question marks.
    EXPECT_LT(widthOf("Ωş"), widthOf("????"));
    // The stray continuation byte becomes one question mark, and the cut-off sequence of two bytes
    // becomes another.
    EXPECT_EQ(widthOf("a\x80\xE2\x82"), widthOf("a??"));
}

/// Three letters and a blank at 40 pixels an em, on a picture of 2 pixels a unit; "a" and "b" make a kerned pair.
constexpr const char* ACORNS = R"(<font><info face="Acorns" size="40"/><common lineHeight="50" base="40"/><chars>
    <char id="97" x="0" y="0" width="16" height="20" xoffset="2" yoffset="20" xadvance="20"/>
    <char id="98" x="20" y="0" width="24" height="32" xoffset="4" yoffset="8" xadvance="30"/>
    <char id="63" x="60" y="40" width="8" height="30" xoffset="1" yoffset="10" xadvance="10"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="10"/>
    </chars><kernings><kerning first="97" second="98" amount="-8"/></kernings></font>)";
constexpr PixelSize PICTURE{200, 80};

class BitmapText : public testing::Test {
protected:
    BitmapText() {
        const Bitmap white{PICTURE, std::vector<std::uint8_t>(PICTURE.width * PICTURE.height * 4, 0xFF)};
        font = BitmapFont::fromXml(
            ACORNS, std::make_shared<Texture>(std::make_shared<Surface>(PICTURE, white), Rectangle{0, 0, 200, 80}, 2));
        TextField::registerBitmapFont(font, "Acorns");
    }
    ~BitmapText() override { TextField::unregisterBitmapFont("Acorns"); }

    /// At a size of 20, half an em; aligned to the top left.
    static Ref<TextField> field(const std::string& text, bool kerning = false, double width = 1000) {
        auto made = make<TextField>(width, 500, text, 20, 0x336699);
        made->font = "Acorns";
        made->kerning = kerning;
        made->hAlign = HAlign::Left;
        made->vAlign = VAlign::Top;
        return made;
    }

    Ref<BitmapFont> font;
};

TEST_F(BitmapText, LaysLettersOutByTheirAdvancesAndKerningsOnTheFontsLines) {
    struct Case {
        const char* text;
        bool kerning;
        double width;
        Point size;
    };
    // Advances halve at size 20: "ab" is 10 + 15 = 25, or 21 with the pair's -8 halved to -4. "ab
    // ab" is 21 + 5 + 21 = 47, so it wraps at 30 and fits in 60.
    const Case cases[] = {
        {"ab", false, 1000, {25, 25}},    {"ab", true, 1000, {21, 25}},
        {"ba", true, 1000, {25, 25}},     // The pair counts one way only.
        {"azb", false, 1000, {30, 25}},   // A letter that the font lacks takes the question mark's place.
        {"ab\nab", true, 1000, {21, 50}}, // Lines are 50 pixels apart.
        {"ab ab", true, 30, {21, 50}},    // Too wide for one line.
        {"ab ab", true, 60, {47, 25}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} kerned {} in {}", each.text, each.kerning, each.width));
        EXPECT_EQ(field(each.text, each.kerning, each.width)->textBounds().size(), each.size);
    }
}

TEST_F(BitmapText, DrawsEachLetterFromItsPlaceOnThePictureInTheFieldsColourAndNothingElse) {
    const auto text = field("ab?", true);
    text->glow = GlowFilter{};
    text->shadow = DropShadowFilter{};
    const std::vector<Painter::Figure> figures = Painter::record(std::vector<Ref<DisplayObject>>{text});
    // The loop below indexes tables of three entries, so a wrong count has to end the test here.
    ASSERT_EQ(figures.size(), 3U); // Neither outline nor shadow.

    // From the pen on the baseline, 20 units down, in units at half an em: "a" at 0, "b" kerned to 6, "?" at 21.
    const Rectangle places[] = {{1, -10, 8, 10}, {8, -16, 12, 16}, {21.5, -15, 4, 15}};
    const Rectangle pixels[] = {{0, 0, 16, 20}, {20, 0, 24, 32}, {60, 40, 8, 30}};
    for (std::size_t index = 0; index < figures.size(); ++index) {
        SCOPED_TRACE(index);
        const Painter::Figure& figure = figures[index];
        EXPECT_EQ(figure.surface, font->texture()->surface());
        EXPECT_EQ(figure.ink.color, 0x336699U);
        // For "b", the pen at 6 plus half the xoffset of 4 gives 8, and half the yoffset of 8 less
        // the baseline's 20 gives -16. Moving down by 20 then measures from the top of the field.
        const Corners corners = places[index].translated({0, 20}).corners();
        ASSERT_EQ(figure.outline.size(), 4U);
        for (std::size_t corner = 0; corner < 4; ++corner) {
            EXPECT_NEAR(figure.outline[corner].x, corners[corner].x, 1e-9);
            EXPECT_NEAR(figure.outline[corner].y, corners[corner].y, 1e-9);
            // Coordinates are fractions of the whole picture: the far corner of "a" is 16 / 200 =
            // 0.08 across and 20 / 80 = 0.25 down. Both rectangles list their corners in the same
            // order, which pairs them up.
            const Point onPicture = pixels[index].corners()[corner];
            EXPECT_NEAR(figure.coordinates[corner].x, onPicture.x / PICTURE.width, 1e-9);
            EXPECT_NEAR(figure.coordinates[corner].y, onPicture.y / PICTURE.height, 1e-9);
        }
    }
    // Ink runs from the left of "a" at 1 to the right of "?" at 25.5, and from the top of "b" at 4
    // to the baseline at 20.
    EXPECT_EQ(text->inkLines(), (std::vector<Rectangle>{{1, 4, 24.5, 16}}));
}

TEST_F(BitmapText, AnUnreadableTableOrAMissingPictureMakesNoFont) {
    const auto picture = Texture::fromColor(10, 10);
    // An element left open, a missing size and a null picture each give no font.
    EXPECT_FALSE(BitmapFont::fromXml("<font><info size=\"40\"/>", picture));
    EXPECT_FALSE(BitmapFont::fromXml("<font><info face=\"x\"/></font>", picture));
    EXPECT_FALSE(BitmapFont::fromXml(ACORNS, nullptr));
    EXPECT_EQ(BitmapFont::fromXml(ACORNS, picture)->name(), "Acorns");

    // A name that no font was registered under is the typeface's.
    const auto typeface = field("ab");
    typeface->font = "Merge Pro Bold";
    EXPECT_EQ(typeface->textBounds().size(), make<TextField>(1000, 500, "ab", 20)->textBounds().size());
}

} // namespace
} // namespace lumbrook
