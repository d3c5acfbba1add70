#include "platform/display/TextField.h"
#include "platform/display/text/TextLayout.h"

#include <gtest/gtest.h>

namespace lumbrook {
namespace {

double widthOf(const std::string& text) {
    return make<TextField>(1000, 100, text, 20)->textBounds().width;
}

TEST(TextField, WrapsBetweenWordsAndAtLineBreaks) {
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"acorn oak", 1}, {"acorn oak ", 1}, {"acorn oak elm", 2}, {"a\n\nb", 3}, {"acornacornacorn", 2},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(make<TextField>(widthOf("acorn oak"), 500, text, 20)->lineCount(), lines) << text;
}

TEST(TextField, SplitsAWordAtItsHyphenOnlyWhenItCannotStayWhole) {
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
    EXPECT_NEAR(field->fittedFontSize(), 15.6, 0.4);
    EXPECT_FALSE(field->overflows());

    field->setWidth(natural * 0.5);
    EXPECT_TRUE(field->overflows());
    field->autoScale = false;
    EXPECT_FALSE(field->overflows());
    field->setHeight(24);
    EXPECT_TRUE(field->overflows());
}

TEST(TextField, AutoSizeFollowsTheTextAtOnce) {
    auto field = make<TextField>(10, 10, "one", 20);
    field->autoSize = AutoSize::Both;
    field->setText("one two\nthree");
    EXPECT_EQ(field->width(), widthOf("one two"));
    EXPECT_DOUBLE_EQ(field->height(), 48);
}

TEST(TextField, ReadsUtf8AndSurvivesDamage) {
    EXPECT_LT(widthOf("Ωş"), widthOf("????"));
    EXPECT_EQ(widthOf("a\x80\xE2\x82"), widthOf("a??"));
}

} // namespace
} // namespace lumbrook
