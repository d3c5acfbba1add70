/*
 * Checks how dotted ids are looked up in a static layout table and turned into positions, sizes
 * and text styles. setLayout replaces the table, so a test that reads entries calls it first. ask
 * and askStyle read from the table, and apply, position, applyStyle and the builder carry the
 * result over to display objects. A look-up that fails yields a default and is noted in
 * runtime().missing() instead of throwing.
 */
#include "core/ui/LinearProgress.h"
#include "core/utils/DisplayUtil.h"
#include "platform/display/Quad.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/text/BitmapFont.h"
#include "support/ViewTest.h"

#include <functional>

namespace lumbrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LayoutManagerTest = ViewTest;

TEST_F(LayoutManagerTest, OnlyAskingInVainIsRecorded) {
    setLayout(R"({"A": {"b": {"x": 3}, "zero": 0}, "LayoutSize": [1280, 720]})");
    // An empty part ends the walk at the entry reached so far, so "A..b" answers with A itself.
    EXPECT_EQ(LayoutManager::ask("A..b"), LayoutManager::LAYOUT_DATA["A"]);
    EXPECT_EQ(LayoutManager::ask("A.zero"), Value(0));
    EXPECT_EQ(LayoutManager::askPoint("A.b"), (Point{3, 0}));
    // With false the two listed sides change places: [1280, 720] becomes 720 by 1280.
    EXPECT_EQ(LayoutManager::getDefaultLayoutSize(false), (Point{720, 1280}));
    EXPECT_TRUE(LayoutManager::has("A.b.x"));
    // has is stricter than ask: it refuses "A..b" and also "A.zero", whose value 0 ask returns.
    // None of these questions is recorded, which lets callers probe for optional entries.
    for (const char* id : {"", ".A", "A.", "A..b", "A.zero", "B.c"})
        EXPECT_FALSE(LayoutManager::has(id)) << id;
    EXPECT_THAT(runtime().missing(), IsEmpty());

    EXPECT_EQ(LayoutManager::askRectangle("B.c"), Rectangle());
    EXPECT_THAT(runtime().missing().at(Content::Layout), ElementsAre("B.c"));
}

TEST_F(LayoutManagerTest, AScaleWinsOverASizeExceptOnSlicedImages) {
    setLayout(R"({"box": {"x": 400, "y": 7, "scaleX": 2, "width": 300, "alpha": 0.5}})");
    const auto texture = Texture::fromColor(100, 50);
    const auto plain = make<Image>(texture);
    const auto sliced = make<Scale9Image>(texture, Rectangle{9, 9, 9, 9});
    LayoutManager::apply(plain, "box");
    LayoutManager::apply(sliced, "box");
    // The texture is 100 by 50. The plain image takes scaleX 2 and becomes 200 wide, ignoring the
    // width of 300. The sliced one ignores the scale and takes 300. Neither entry names a height,
    // so both keep 50.
    EXPECT_EQ(plain->bounds(), (Rectangle{400, 7, 200, 50}));
    EXPECT_EQ(sliced->bounds(), (Rectangle{400, 7, 300, 50}));
    EXPECT_EQ(plain->alpha, 0.5);

    // The entry gives x alone, so x becomes 10 + 5 = 15 while y keeps its 7 and gains the offset,
    // making 12. The absent entry that follows must not add the offset a second time.
    LayoutManager::position(plain, Value::object({{"x", 10}}), {5, 5});
    LayoutManager::position(plain, "absent", {5, 5});
    EXPECT_EQ(plain->position(), (Point{15, 12}));
}

TEST_F(LayoutManagerTest, AStyleLaysItsEntryOverTheAdditions) {
    setLayout(R"({"txt": {"size": 30, "x": 10.7, "y": 80, "width": 200, "height": 40, "margin": 4,
                          "offsets": {"x": 5, "y": -3}, "hAlign": "right", "glowStrength": 2, "glowColor": 255}})");
    const auto field =
        DisplayUtil::createTextFieldFromStyle(LayoutManager::askStyle("txt", {.size = 14, .bold = true}));
    // x is 10.7 without its fraction, plus offset 5 and margin 4: 19. y is 80 - 3 = 77. The margin
    // comes off the width on both sides, 200 - 8 = 192, and leaves the height alone.
    EXPECT_EQ(field->bounds(), (Rectangle{19, 77, 192, 40}));
    EXPECT_EQ(field->fontSize, 30);
    EXPECT_EQ(field->hAlign, HAlign::Right);
    EXPECT_EQ(field->glow, (GlowFilter{.color = 255, .strength = 2}));
    // bold comes from the additions, because the entry does not mention it. The size is in both,
    // and the entry's 30 wins over 14.
    EXPECT_TRUE(field->bold && field->autoScale && !field->shadow && !field->touchable);
}

TEST_F(LayoutManagerTest, OnlyTextInADeviceFontTakesFilters) {
    // Registering the name is what makes "Acorns" a bitmap font. The other font in the cases is
    // not registered here.
    TextField::registerBitmapFont(std::make_shared<BitmapFont>("Acorns", Texture::fromColor(8, 8), 1.2, 1), "Acorns");
    setLayout(R"({"glowing": {"glowStrength": 2, "kerning": true}, "shaded": {"shadowStrength": 1},
                  "both": {"glowStrength": 2, "shadowStrength": 1}})");
    struct Case {
        const char* style;
        const char* font;
        bool hasGlow;
        bool hasShadow;
    };
    const Case cases[] = {
        {"glowing", "Acorns", false, false}, {"glowing", "Merge Pro Bold", true, false},
        {"shaded", "Acorns", false, false},  {"shaded", "Merge Pro Bold", false, true},
        {"both", "Acorns", false, false},    {"both", "Merge Pro Bold", true, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", each.style, each.font));
        TextStyle style = LayoutManager::askStyle(each.style);
        style.font = each.font;
        const auto field = make<TextField>(10, 10);
        // The field starts with a glow so that the cases without one prove that applyStyle clears
        // old filters as well as setting new ones.
        field->glow = GlowFilter{};
        TextStyle::applyStyle(*field, style);
        EXPECT_EQ(field->font, each.font);
        EXPECT_EQ(field->glow.has_value(), each.hasGlow);
        EXPECT_EQ(field->shadow.has_value(), each.hasShadow);
    }
    EXPECT_TRUE(DisplayUtil::createTextFieldFromStyle(LayoutManager::askStyle("glowing"))->kerning);
}

TEST_F(LayoutManagerTest, AStyledBorderReachesTheField) {
    setLayout(R"({"framed": {"border": true}, "plain": {}})");
    for (const auto& [style, border] : {std::pair{"framed", true}, std::pair{"plain", false}}) {
        const auto field = make<TextField>(10, 10);
        // Starting from the opposite value shows that a style without a border writes false and
        // does not merely leave the field alone.
        field->border = !border;
        TextStyle::applyStyle(*field, LayoutManager::askStyle(style));
        EXPECT_EQ(field->border, border) << style;
    }
}

TEST_F(LayoutManagerTest, TheTypefacesOldNameIsRewrittenInTheTable) {
    setLayout(R"({"A": {"title": {"font": "MergePro-Bold", "size": 20}}, "B": {"font": "MergePro-Bold"}})");
    EXPECT_EQ(LayoutManager::askStyle("A.title").font, "Merge Pro Bold");
    EXPECT_EQ(LayoutManager::LAYOUT_DATA["A"]["title"]["font"], Value("Merge Pro Bold"));
    // The rewriting happens when an entry is asked for. Reading LAYOUT_DATA directly still shows
    // B's old name, and the ask on the next line changes it.
    EXPECT_EQ(LayoutManager::LAYOUT_DATA["B"]["font"], Value("MergePro-Bold"));
    EXPECT_EQ(LayoutManager::ask("B")["font"], Value("Merge Pro Bold"));
}

TEST_F(LayoutManagerTest, AStyleReadAgainFollowsEveryChangeToItsEntry) {
    // Each case gives an edit to the table and the size and offsets that the style must show
    // afterwards. With its size erased, the style falls back to 12.
    const struct {
        const char* change;
        std::function<void()> make;
        double size;
        Point offsets;
    } cases[] = {
        {"a key set", [] { LayoutManager::LAYOUT_DATA.edit("txt").set("size", 40); }, 40, {5, -3}},
        {"a key within a key", [] { LayoutManager::LAYOUT_DATA.edit("txt").edit("offsets").set("x", 9); }, 30, {9, -3}},
        {"a key erased", [] { LayoutManager::LAYOUT_DATA.edit("txt").erase("size"); }, 12, {5, -3}},
        {"the table replaced", [] { setLayout(R"({"txt": {"size": 20}})"); }, 20, {}},
    };
    for (const auto& [change, make, size, offsets] : cases) {
        setLayout(R"({"txt": {"size": 30, "offsets": {"x": 5, "y": -3}}})");
        // The style is read once before the change, so a result remembered from this read would
        // show up as a stale value below.
        ASSERT_EQ(LayoutManager::askStyle("txt").size, 30);
        make();
        const TextStyle style = LayoutManager::askStyle("txt");
        EXPECT_EQ(style.size, size) << change;
        EXPECT_EQ(style.offsets, offsets) << change;
    }
    EXPECT_TRUE(LayoutManager::askStyle("txt", {.bold = true}).bold) << "over another base";
    // A style asked for with additions must not leak into a later request for the same id without
    // them.
    EXPECT_FALSE(LayoutManager::askStyle("txt").bold);
}

TEST_F(LayoutManagerTest, SizesToAnEntryAndRoundsToWholeUnits) {
    const auto quad = make<Quad>(10, 10);
    LayoutManager::dimension(quad, Value::object({{"width", 100}, {"height", 40}}), {5, -10});
    // The offset is added to the entry's size: 100 + 5 by 40 - 10.
    EXPECT_EQ(quad->bounds().size(), (Point{105, 30}));
    LayoutManager::dimension(quad, "absent");
    EXPECT_EQ(quad->bounds().size(), (Point{105, 30}));

    quad->x = 2.5;
    quad->y = -2.5;
    quad->setWidth(10.4);
    LayoutManager::roundParameters(quad);
    // Halves round upwards, also below zero: 2.5 becomes 3 and -2.5 becomes -2. The width 10.4
    // becomes 10.
    EXPECT_EQ(quad->bounds(), (Rectangle{3, -2, 10, 30}));
}

TEST_F(LayoutManagerTest, StylesCarryTheirWholeRecordToObjects) {
    setLayout(R"({"txt": {"kerning": true, "letterSpacing": 1.5, "leading": 2, "border": true, "glowQuality": 3,
                          "shadowQuality": 2.9}})");
    const TextStyle style = LayoutManager::askStyle("txt");
    EXPECT_TRUE(style.kerning && style.border);
    // Quality is a whole number, and 2.9 is cut to 2, not rounded.
    EXPECT_EQ(style.shadowQuality, 2);
    const Value object = style.toObject();
    EXPECT_EQ(object["letterSpacing"], Value(1.5));
    EXPECT_EQ(object["leading"], Value(2));
    EXPECT_EQ(object["glowQuality"], Value(3));
    EXPECT_EQ(object["offsets"], Value::object({{"x", 0}, {"y", 0}}));
    // Feeding the written object back through fromEntry checks that toObject uses the key names
    // that the reader expects.
    EXPECT_EQ(TextStyle::fromEntry(object, {}).glowQuality, 3);

    const Value filters = Value::object({{"glowStrength", 2}, {"shadowAngle", 90}});
    const TextStyle made =
        TextStyle::createStyle("Sans", 20, 0xFF0000, &filters, "left", true, Rectangle{1, 2, 30, 40}, Point{5, 6});
    EXPECT_EQ(made.font, "Sans");
    EXPECT_EQ(made.hAlign, "left");
    EXPECT_EQ(made.glowStrength, 2);
    EXPECT_EQ(made.shadowAngle, 90);
    // The style's width comes from the rectangle, whose third number is 30.
    EXPECT_EQ(made.width, 30);
    EXPECT_EQ(made.offsets, (Point{5, 6}));
    EXPECT_EQ(TextStyle::createStyle("Sans", 20, 0).glowStrength, 0);
}

TEST_F(LayoutManagerTest, TheBuilderStretchesAButtonsSkinButNotItsLabel) {
    loadTextures({"skin"});
    setLayout(R"({"Bar": {"ok": {"x": 50, "y": 60, "width": 300, "height": 80, "label": {"y": -4}}}})");
    const ViewBuilder ui(root, "Bar");
    const auto button = ui.button("ok", "skin", {}, "OK");
    EXPECT_EQ(root->childByName("ok"), button);
    EXPECT_EQ(button->support()->boundsIn(root), (Rectangle{50, 60, 300, 80}));
    // The label's own size equals the laid-out 300 by 80. Had it been stretched along with the
    // skin, its local bounds would differ from the size on the stage.
    EXPECT_EQ(button->labelField()->localBounds().size(), (Point{300, 80}));

    // Missing content is recorded and tolerated.
    EXPECT_EQ(ui.clip("ok", "none"), nullptr);
    ui.button("ok", "none", {}, lang("none"));
    ui.progress("none", "none", "none")->setValue(1);
    // missing() is keyed by the kind of content, so this counts four kinds and not four requests.
    EXPECT_EQ(runtime().missing().size(), 4u);
}

} // namespace
} // namespace lumbrook
