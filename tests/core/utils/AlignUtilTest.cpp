#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"
#include "support/ViewTest.h"

namespace lumbrook {
namespace {

class AlignUtilTest : public ViewTest {
protected:
    const Ref<Quad> box = make<Quad>(100, 50);
};

TEST_F(AlignUtilTest, AlignsByBoundsAndRoundsHalvesUp) {
    AlignUtil::pivotCenter(box);
    EXPECT_EQ(box->bounds().position(), Point());
    AlignUtil::align(AlignUtil::stageRect(), box, AlignUtil::ALIGN_RIGHT_BOTTOM, {-1, -2});
    AlignUtil::left(Ref<Quad>(), box);
    EXPECT_EQ(box->bounds().position(), (Point{619, 1228}));
    AlignUtil::ROUND_COORDINATES = true;
    AlignUtil::centerMiddle(Rectangle{0, -21, 21, 21}, box);
    EXPECT_EQ(box->position(), (Point{11, -10}));

    const Rectangle before = box->bounds();
    AlignUtil::flip(box, AlignUtil::FLIP_HORIZONTAL);
    EXPECT_EQ(box->scaleX, -1);
    EXPECT_EQ(box->bounds(), before);
}

TEST_F(AlignUtilTest, AlignsByIdAndKnowsEachOpposite) {
    const std::tuple<const char*, const char*, Point> cases[] = {
        {"ALIGN_LEFT_TOP", "alignRight-alignBottom", {0, 0}},
        {"ALIGN_RIGHT_MIDDLE", "alignLeft-alignMiddle", {100, 25}},
        {"ALIGN_CENTER_BOTTOM", "alignCenter-alignTop", {50, 50}},
        {"ALIGN_BOTTOM", "alignTop", {5, 50}},
        {"ALIGN_CENTER_MIDDLE", "alignCenter-alignMiddle", {50, 25}},
        {"ALIGN_NONE", "alignNone", {5, 5}},
    };
    const Rectangle area{0, 0, 200, 100};
    for (const auto& [name, opposite, position] : cases) {
        EXPECT_EQ(AlignUtil::OPPOSITE_DIRECTION.at(name), opposite);
        const std::optional<Alignment> alignment = Alignment::fromId(opposite);
        ASSERT_TRUE(alignment) << opposite;
        EXPECT_EQ(alignment->id(), opposite);
        box->setPosition({5, 5});
        AlignUtil::align(area, box, alignment->opposite().id());
        EXPECT_EQ(box->position(), position) << name;
    }
    EXPECT_EQ(AlignUtil::OPPOSITE_DIRECTION.size(), 16u);
    for (const char* notAnId : {"alignLeft-", "alignTop-alignLeft", "left", ""}) {
        EXPECT_FALSE(Alignment::fromId(notAnId)) << notAnId;
        AlignUtil::align(area, box, notAnId);
        EXPECT_EQ(box->position(), (Point{5, 5}));
    }
    AlignUtil::leftBottom(area, box, {1, 2});
    EXPECT_EQ(box->position(), (Point{1, 52}));
    AlignUtil::rightTop(area, box);
    EXPECT_EQ(box->position(), (Point{100, 0}));
}

TEST_F(AlignUtilTest, EveryNamedAlignmentHasItsIdAndItsOpposite) {
    const std::tuple<const char*, Alignment, const char*, const char*> cases[] = {
        {"ALIGN_NONE", AlignUtil::ALIGN_NONE, "alignNone", "alignNone"},
        {"ALIGN_LEFT", AlignUtil::ALIGN_LEFT, "alignLeft", "alignRight"},
        {"ALIGN_CENTER", AlignUtil::ALIGN_CENTER, "alignCenter", "alignCenter"},
        {"ALIGN_RIGHT", AlignUtil::ALIGN_RIGHT, "alignRight", "alignLeft"},
        {"ALIGN_TOP", AlignUtil::ALIGN_TOP, "alignTop", "alignBottom"},
        {"ALIGN_MIDDLE", AlignUtil::ALIGN_MIDDLE, "alignMiddle", "alignMiddle"},
        {"ALIGN_BOTTOM", AlignUtil::ALIGN_BOTTOM, "alignBottom", "alignTop"},
        {"ALIGN_CENTER_TOP", AlignUtil::ALIGN_CENTER_TOP, "alignCenter-alignTop", "alignCenter-alignBottom"},
        {"ALIGN_CENTER_MIDDLE", AlignUtil::ALIGN_CENTER_MIDDLE, "alignCenter-alignMiddle", "alignCenter-alignMiddle"},
        {"ALIGN_CENTER_BOTTOM", AlignUtil::ALIGN_CENTER_BOTTOM, "alignCenter-alignBottom", "alignCenter-alignTop"},
        {"ALIGN_LEFT_TOP", AlignUtil::ALIGN_LEFT_TOP, "alignLeft-alignTop", "alignRight-alignBottom"},
        {"ALIGN_LEFT_MIDDLE", AlignUtil::ALIGN_LEFT_MIDDLE, "alignLeft-alignMiddle", "alignRight-alignMiddle"},
        {"ALIGN_LEFT_BOTTOM", AlignUtil::ALIGN_LEFT_BOTTOM, "alignLeft-alignBottom", "alignRight-alignTop"},
        {"ALIGN_RIGHT_TOP", AlignUtil::ALIGN_RIGHT_TOP, "alignRight-alignTop", "alignLeft-alignBottom"},
        {"ALIGN_RIGHT_MIDDLE", AlignUtil::ALIGN_RIGHT_MIDDLE, "alignRight-alignMiddle", "alignLeft-alignMiddle"},
        {"ALIGN_RIGHT_BOTTOM", AlignUtil::ALIGN_RIGHT_BOTTOM, "alignRight-alignBottom", "alignLeft-alignTop"},
    };
    for (const auto& [name, alignment, id, opposite] : cases) {
        EXPECT_EQ(alignment.id(), id) << name;
        EXPECT_EQ(Alignment::fromId(id), alignment) << name;
        EXPECT_EQ(AlignUtil::OPPOSITE_DIRECTION.at(name), opposite) << name;
    }
    EXPECT_EQ(std::size(AlignUtil::NAMED_ALIGNMENTS), std::size(cases));
}

TEST_F(AlignUtilTest, FitsARegionOfTheTargetIntoTheSource) {
    // A content that begins 10 units right of and 20 below its origin; its region (0, 0, 40, 20) is a fifth of it.
    const auto target = make<Sprite>();
    target->add<Quad>(200, 100)->setPosition({10, 20});
    AlignUtil::fitRect(Rectangle{100, 100, 200, 200}, target, {0, 0, 40, 20});
    EXPECT_EQ(target->scaleX, 5);
    EXPECT_EQ(target->scaleY, 5);
    // The scaled region, 200 by 100, centred on the source begins at (100, 150), and so does the content.
    EXPECT_EQ(target->bounds().position(), (Point{100, 150}));
    AlignUtil::fitRect(Rectangle{0, 0, 10, 10}, target, {0, 0, 40, 20}, 0.5);
    EXPECT_EQ(target->scaleX, 0.125);

    const auto wide = make<Quad>(10, 10);
    AlignUtil::matchWidth(box, wide, 4);
    AlignUtil::matchHeight(box, wide, -4);
    EXPECT_EQ(wide->bounds().size(), (Point{104, 46}));
    AlignUtil::flip(wide, "sideways");
    EXPECT_EQ(wide->scaleX, 10.4);
}

TEST_F(AlignUtilTest, FitShrinksGrowsOrCovers) {
    struct Case {
        bool shrinkOnly;
        double share;
        bool covers;
        double scale;
    };
    for (const auto [shrinkOnly, share, covers, scale] :
         {Case{true, 1, false, 1}, {false, 1, false, 2}, {false, 1, true, 4}, {true, 0.25, false, 0.5}}) {
        AlignUtil::fit(Rectangle{0, 0, 200, 200}, box, shrinkOnly, share, covers);
        EXPECT_EQ(box->scaleY, scale);
        EXPECT_EQ(box->bounds().center(), (Point{100, 100}));
    }
}

TEST_F(AlignUtilTest, KeepsObjectsOnTheStage) {
    box->setPosition({-30, 2});
    EXPECT_EQ(AlignUtil::keepOnScreen(box, {10, 10}), (Point{40, 0}));
    EXPECT_EQ(AlignUtil::placeAround(Rectangle{50, 100, 20, 50}, box, {5, 0}), AlignUtil::ALIGN_RIGHT);
    EXPECT_EQ(box->position(), (Point{75, 100}));
    box->setWidth(1000);
    AlignUtil::keepOnScreen(box, {10, 10});
    EXPECT_EQ(box->bounds().right(), STAGE_WIDTH - 10);
}

TEST_F(AlignUtilTest, PlacesBesideAnObjectByItsPositionAndCentresOnItsBounds) {
    // Bounds from x = 100: there is room on the left only when measured from its position.
    const auto anchor = make<Quad>(40, 40);
    anchor->pivotX = anchor->pivotY = 20;
    anchor->setPosition({120, 200});
    EXPECT_EQ(AlignUtil::placeAround(anchor, box, {5, 0}), AlignUtil::ALIGN_LEFT);
    EXPECT_EQ(box->position(), (Point{15, 175}));
}

TEST_F(AlignUtilTest, LinesUpOnTheMeanOrTheOutermost) {
    const auto other = make<Quad>(20, 20);
    other->setPosition({240, 100});
    AlignUtil::multiAlign({box, other}, AlignUtil::ALIGN_CENTER_MIDDLE);
    EXPECT_EQ(box->position(), Point());
    AlignUtil::multiAlign({box, other}, AlignUtil::ALIGN_CENTER);
    AlignUtil::multiAlign({box, other}, AlignUtil::ALIGN_BOTTOM);
    EXPECT_EQ(box->position(), (Point{100, 70}));
    EXPECT_EQ(other->position(), (Point{140, 100}));
}

TEST_F(AlignUtilTest, AFlightPassesItsWaypointInEitherDirection) {
    box->visible = false;
    AlignUtil::flyBalisticPath(box, {100, 0}, {.scale = 2});
    runtime().step(60);
    EXPECT_TRUE(box->visible);
    EXPECT_LT(distance(box->position(), {50, -30}), 1);
    runtime().step(60);
    EXPECT_EQ(box->bounds(), (Rectangle{100, 0, 200, 100}));

    AlignUtil::flyPath(box, {100, 400}, {.scale = 0.5, .duration = frames(10), .from = true});
    EXPECT_EQ(box->bounds(), (Rectangle{100, 400, 50, 25}));
    runtime().step(10);
    EXPECT_EQ(box->bounds(), (Rectangle{100, 0, 200, 100}));
}

TEST_F(AlignUtilTest, AFlightHandsItsCallbacksTheirParameters) {
    std::vector<std::string> heard;
    const auto note = [&](std::string name) {
        return ParamsAction(root, [&heard, name](const ParamsAction::Params& params) {
            std::string line = name;
            for (const Value& param : params)
                line += ' ' + param.toText();
            heard.push_back(line);
        });
    };
    AlignUtil::flyPath(box, {100, 0},
                       {.onComplete = note("landed"),
                        .onCompleteParams = {Value("coins"), Value(5)},
                        .onStart = note("off"),
                        .onStartParams = Value("whoosh"),
                        .duration = frames(10)});
    AlignUtil::flyBalisticPath(
        box, {0, 0},
        {.onComplete = note("back"), .onStart = note("again"), .duration = frames(10), .delay = frames(20)});
    runtime().step(40);
    EXPECT_THAT(heard, testing::ElementsAre("off whoosh", "landed coins 5", "back"));
}

} // namespace
} // namespace lumbrook
