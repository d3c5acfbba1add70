/*
 * Checks small widgets on a stage: groups that lay out their children, progress bars, counting
 * text fields, tooltips and custom cursors. The tests set a value or send a touch, step the
 * runtime by a number of frames and read back positions, texts and transparency. The frame counts
 * belong to durations at 60 frames a second, so a change of either shifts the expected numbers.
 * Tooltips also need their texture and layout loaded before they are made, and some take defaults
 * from static settings.
 */
#include "core/ui/CustomCursor.h"
#include "core/ui/Group.h"
#include "core/ui/LinearProgress.h"
#include "core/ui/TweenedTextField.h"
#include "platform/display/Quad.h"
#include "support/ViewTest.h"

namespace lumbrook {
namespace {

using WidgetsTest = ViewTest;

TEST_F(WidgetsTest, AGroupLaysOutWheneverItsChildrenOrSettingsChange) {
    const auto group = make<Group>(Group::HORIZONTAL_LAYOUT, 5);
    const auto wide = group->add<Quad>(40, 20);
    for (int count = 0; count < 6; ++count)
        group->add<Quad>(10, 10);
    const auto last = group->childAt(6);
    // The wide child takes 40 + 5 and the next five 10 + 5 each, which makes 120. Stacked, it is
    // 20 + 5 and the same 75, so 100.
    EXPECT_EQ(last->position(), (Point{120, 0}));
    group->setLayout(Group::VERTICAL_LAYOUT);
    EXPECT_EQ(last->position(), (Point{0, 100}));
    // A tile is as large as the largest child, here 40 by 20, plus the gap. Seven children make
    // three columns, so index 6 opens the third row at 2 * 25 = 50.
    group->setLayout(Group::TILE_LAYOUT);
    EXPECT_EQ(last->position(), (Point{0, 50}));
    // With the rows given, the tiles fill column by column. Index 6 is then the top of the third
    // column, at 2 * 45 = 90.
    group->setRequestedRows(3);
    EXPECT_EQ(last->position(), (Point{90, 0}));
    // Disposing a child also takes it out of the group, and the tiles shrink to 10 by 10. The last
    // child is now index 5, in the second column and third row: 15 and 30.
    wide->dispose();
    EXPECT_EQ(last->position(), (Point{15, 30}));
    // The zero columns put all tiles in one row, although the three requested rows are still kept.
    // The standard width replaces the measured one, so index 5 stands at 5 * 25 = 125.
    group->setRequestedColumns(0);
    group->setStandardWidth(20);
    EXPECT_EQ(last->position(), (Point{125, 0}));
    EXPECT_EQ(group->requestedRows(), 3);
    EXPECT_EQ(group->requestedColumns(), 0);
    EXPECT_EQ(group->standardWidth(), 20);

    const auto first = group->childAt(0);
    EXPECT_EQ(group->removeChildAt(0, true), first);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_EQ(last->position(), (Point{100, 0}));
    EXPECT_EQ(group->removeChildAt(9), nullptr);
    group->removeChild(last);
    EXPECT_FALSE(last->isDisposed() || last->parent());
}

TEST_F(WidgetsTest, AMeterIsCutFromTheEndWhereItStarts) {
    struct Case {
        LinearProgress::Axis axis;
        bool isInverted;
        Rectangle area;
        Rectangle cut;
        Point end;
    };
    // The value 200 between 100 and 500 is a quarter of the range, so a quarter of the 100 by 40
    // texture shows. Inverted, the horizontal bar keeps its right end, at 2 + 75 = 77. The
    // vertical bar grows from the bottom, at 3 + 30 = 33, and inverted from the top.
    const Case cases[] = {
        {LinearProgress::HORIZONTAL_SCALE, false, {2, 3, 25, 40}, {0, 0, 0.25, 1}, {1027, 3}},
        {LinearProgress::HORIZONTAL_SCALE, true, {77, 3, 25, 40}, {0.75, 0, 0.25, 1}, {1077, 3}},
        {LinearProgress::VERTICAL_SCALE, false, {2, 33, 100, 10}, {0, 0.75, 1, 0.25}, {1002, 33}},
        {LinearProgress::VERTICAL_SCALE, true, {2, 3, 100, 10}, {0, 0, 1, 0.25}, {1002, 13}},
    };
    for (const Case& each : cases) {
        const auto bar =
            make<LinearProgress>(nullptr, Texture::fromColor(100, 40), Point{2, 3}, false, each.axis, each.isInverted);
        bar->x = 1000;
        bar->setLimits(100, 500, 200);
        EXPECT_EQ(bar->meter()->bounds(), each.area);
        // The texture is cut by the same share as the area, so the picture is cropped and not
        // squeezed.
        EXPECT_EQ(bar->meter()->texCoords, each.cut.corners());
        // The moving end of the meter, with the bar's own position added: 1000 + 2 + 25 = 1027.
        EXPECT_EQ(bar->currentPosition(), each.end);
    }
}

TEST_F(WidgetsTest, AnAnimatedBarEndsOnItsLatestValueWithinTheRange) {
    const auto bar = make<LinearProgress>(nullptr, Texture::fromColor(100, 40), Point(), true);
    // The 5 is cut to 1, the top of the default range. The bar is still on its way there when the
    // next value arrives and turns it round.
    bar->setValue(5);
    runtime().step(45);
    EXPECT_EQ(bar->value(), 0.75);
    bar->setValue(0.5);
    runtime().step(90);
    EXPECT_EQ(bar->value(), 0.5);
    // A range without length has no share to work out, and the meter shows empty instead of
    // dividing by zero.
    bar->setLimits(3, 3, 3);
    EXPECT_EQ(bar->meter()->scaleX, 0);

    bar->setLimits(0, 10);
    bar->setValue(10);
    // This overrides the animation that setValue has just begun, with no frame in between.
    bar->initialValue(4);
    EXPECT_EQ(bar->value(), 4) << "at once";
    const Ref<Image> meter = bar->meter();
    bar->destroy();
    EXPECT_TRUE(meter->isDisposed() && !meter->parent());
}

TEST_F(WidgetsTest, ACountTakesItsTimePerUnit) {
    const auto field = make<TextField>(100, 30);
    int completions = 0;
    const auto counter = make<TweenedTextField>(field, TweenedTextField::VARIABLE_DELAY, Duration(), nullptr,
                                                Action(root, [&] { ++completions; }));
    // The count takes 3 milliseconds a unit, so 1000 lasts three seconds, or 180 frames. A third
    // is done after 60, and the second step goes one frame past the end.
    counter->setText(1000);
    runtime().step(60);
    EXPECT_EQ(field->text(), "333");
    runtime().step(121);
    EXPECT_EQ(field->text(), "1000");
    // Counting to the value already shown changes nothing but still completes, after a single
    // frame.
    counter->setText(1000);
    runtime().step();
    EXPECT_EQ(completions, 2);
}

TEST_F(WidgetsTest, AFixedCountTakesTheSameTimeForAnyChangeAndStopsWhenDisposed) {
    TweenedTextField::FIXED_TWEEN_DURATION = seconds(0.7);
    const auto field = make<TextField>(100, 30);
    const auto counter = make<TweenedTextField>(field, TweenedTextField::FIXED_DELAY, Duration(),
                                                [](int value) { return "x" + std::to_string(value); });
    EXPECT_EQ(counter->targetTextField(), field);
    // The fraction is cut off, so the target is 5000. The 0.7 seconds are 42 frames, and half of
    // them show 2500.
    counter->setText(5000.9);
    runtime().step(21);
    EXPECT_EQ(field->text(), "x2500");
    runtime().step(21);
    EXPECT_EQ(counter->text(), 5000);
    // Half way from 5000 to -10 is 2495, and the frames after the disposal must leave that text
    // alone.
    counter->setText(-10);
    runtime().step(21);
    counter->dispose();
    runtime().step(30);
    EXPECT_EQ(field->text(), "x2495");

    // Without a duration of its own, a count takes the fixed time of the moment the field was made.
    TweenedTextField::FIXED_TWEEN_DURATION = seconds(1.5);
    const auto earlier = make<TweenedTextField>(field, TweenedTextField::FIXED_DELAY);
    TweenedTextField::FIXED_TWEEN_DURATION = seconds(0.7);
    // 1.5 seconds are 90 frames, so 45 of them show 50. With the 0.7 seconds set since, the count
    // would already be at 100.
    earlier->setText(100);
    runtime().step(45);
    EXPECT_EQ(field->text(), "50");
}

TEST_F(WidgetsTest, ATooltipFollowsAHeldFingerAndStaysOnTheStage) {
    loadTextures({"toolTip"});
    setLayout(R"({"ToolTip": {"support": {"grid": {"x": 9, "y": 9, "width": 9, "height": 9}}, "txtTip": {}}})");
    const auto target = root->add<Quad>(STAGE_WIDTH, 300);
    std::string text = "Old";
    popUps->assignToolTip("First", target, {.allowClick = true});
    // A second assignment to the same target replaces the first, so the tooltip fetched below has
    // the callback's text.
    popUps->assignToolTip(Callback<std::string()>(root, [&] { return text; }), target, {.fixedWidth = 200});
    const auto tooltip = as<ToolTip>(popUps->getToolTip(target));

    // Changed after the assignment to show that the callback is asked again when the touch
    // arrives.
    text = "New";
    stage->touch(TouchPhase::Began, {100.9, 200});
    EXPECT_EQ(as<TextField>(tooltip->childByName("txtTip"))->text(), "New");
    // The tooltip stands 10 off the finger each way, and the fraction is dropped: 110.9 becomes
    // 110.
    EXPECT_EQ(tooltip->position(), (Point{110, 210}));
    // The tooltip first waits unseen: nothing shows after 42 frames, and 12 more complete the
    // fade.
    runtime().step(42);
    EXPECT_EQ(tooltip->alpha, 0);
    runtime().step(12);
    EXPECT_EQ(tooltip->alpha, 1);
    stage->touch(TouchPhase::Moved, {700, 200});
    // The box is 212 wide, the fixed 200 and a padding of 6 on each side, and is held at the right
    // edge of the stage.
    EXPECT_EQ(tooltip->x, STAGE_WIDTH - 212);

    // Coming back while it fades out lets the fade end; the next touch brings it back.
    stage->touch(TouchPhase::Moved, {700, 400});
    runtime().step(6);
    stage->touch(TouchPhase::Moved, {700, 200});
    EXPECT_NE(tooltip->parent(), nullptr);
    runtime().step(12);
    EXPECT_EQ(tooltip->parent(), nullptr);
    stage->touch(TouchPhase::Moved, {700, 200});
    runtime().step(60);
    EXPECT_TRUE(tooltip->parent() && tooltip->alpha == 1);
    target->dispose();
    runtime().step(12);
    EXPECT_EQ(tooltip->parent(), nullptr);
}

TEST_F(WidgetsTest, ATooltipTakesTheDefaultSideAndItsOwnLook) {
    loadTextures({"toolTip", "panels/tip"});
    setLayout(R"({"ToolTip": {"support": {"grid": {"x": 9, "y": 9, "width": 9, "height": 9}},
                              "txtTip": {"size": 20}}})");
    const auto target = root->add<Quad>(STAGE_WIDTH, 300);
    ToolTip::DEFAULT_ALIGN = AlignUtil::ALIGN_LEFT_TOP;
    ToolTip::DEFAULT_OFFSET = {5, 5};
    popUps->assignToolTip(
        "Tip", target,
        {.textStyle = Value::object({{"size", 30}}), .padding = 3, .scale9Texture = "panels/tip", .allowClick = true});
    const auto tooltip = as<ToolTip>(popUps->getToolTip(target));
    EXPECT_EQ(tooltip->scale9Texture(), "panels/tip");
    EXPECT_EQ(tooltip->padding(), 3);
    EXPECT_EQ(tooltip->textSyle().size, 30);
    EXPECT_FALSE(tooltip->textSyle().autoScale);

    stage->touch(TouchPhase::Began, {400, 250});
    // Aligned to the left and top, the box ends 5 pixels before the pointer, so its own size has
    // to be taken off as well.
    EXPECT_EQ(tooltip->x, 400 - tooltip->width() - 5);
    EXPECT_EQ(tooltip->y, 250 - tooltip->height() - 5);

    const double width = tooltip->width();
    // Ten more on each side make the box 20 wider.
    tooltip->setPadding(13);
    EXPECT_EQ(tooltip->width(), width + 20);
    // A null style drops the size 30 given at the assignment and returns to the 20 of the layout.
    // The empty text after it is ignored.
    tooltip->setTextSyle(Value());
    EXPECT_EQ(tooltip->textSyle().size, 20);
    tooltip->setText("");
    EXPECT_EQ(as<TextField>(tooltip->childByName("txtTip"))->text(), "Tip");

    const Ref<DisplayObject> support = tooltip->childByName("support");
    tooltip->setScale9Texture("toolTip");
    EXPECT_EQ(tooltip->scale9Texture(), "toolTip");
    EXPECT_EQ(tooltip->childByName("support"), support) << "the background is not built again";
}

TEST_F(WidgetsTest, ATooltipsTextSitsAtItsPaddingWhateverTheStyleShiftsAndItsBoxFitsAroundIt) {
    loadTextures({"toolTip"});
    setLayout(R"({"ToolTip": {"support": {"grid": {"x": 9, "y": 9, "width": 9, "height": 9}},
                              "txtTip": {"margin": 12, "offsets": {"xy": [3, -4]}}}})");
    const auto target = root->add<Quad>(STAGE_WIDTH, 300);
    // A fixed width of 0 leaves the width to the text, so only the 200 is compared with the field.
    // In both cases the padding of 4 decides the place, whatever margin and offsets the layout
    // has.
    for (const int fixedWidth : {0, 200}) {
        SCOPED_TRACE(fixedWidth);
        popUps->assignToolTip("A tip of some words", target, {.fixedWidth = fixedWidth, .padding = 4});
        const auto tooltip = as<ToolTip>(popUps->getToolTip(target));
        const auto field = as<TextField>(tooltip->childByName("txtTip"));
        EXPECT_EQ(field->position(), (Point{4, 4}));
        if (fixedWidth != 0) {
            EXPECT_EQ(field->width(), fixedWidth);
        }
        EXPECT_DOUBLE_EQ(tooltip->width(), field->width() + 8);
        EXPECT_DOUBLE_EQ(tooltip->height(), field->height() + 8);
    }
}

TEST_F(WidgetsTest, ATooltipKeepsTheDefaultsOfItsMakingAndShowsNewSettingsAtItsNextUpdate) {
    loadTextures({"toolTip"});
    setLayout(R"({"ToolTip": {"support": {"grid": {"x": 9, "y": 9, "width": 9, "height": 9}}, "txtTip": {}}})");
    const int usual = ToolTip::DEFAULT_PADDING;
    const auto tooltip = root->add<ToolTip>("Tip");
    const auto field = as<TextField>(tooltip->childByName("txtTip"));
    ToolTip::DEFAULT_PADDING = usual + 5;
    tooltip->update();
    EXPECT_EQ(tooltip->padding(), usual);
    EXPECT_EQ(field->x, usual);

    // New settings take the defaults of this moment, so the padding becomes usual + 5, but the
    // text and the place change only with the next update.
    tooltip->setParameters("Other", {});
    EXPECT_EQ(field->text(), "Tip");
    EXPECT_EQ(field->x, usual);
    tooltip->update();
    EXPECT_EQ(field->text(), "Other");
    EXPECT_EQ(field->x, usual + 5);
    // The default is static and would otherwise outlast this test.
    ToolTip::DEFAULT_PADDING = usual;
}

TEST_F(WidgetsTest, HoverAloneShowsPlainTooltipsAndCursors) {
    const auto target = root->add<Sprite>();
    target->add<Quad>(100, 100);
    const auto tooltip = make<Quad>(10, 10);
    const auto replaced = make<Quad>(10, 10);
    const auto cursor = make<Quad>(10, 10);
    popUps->assignCutomToolTip(tooltip, target);
    CustomCursor::setCustomCursor(target, replaced);
    // The second cursor replaces the first for the same target. The last argument hides the system
    // pointer for as long as the cursor shows.
    CustomCursor::setCustomCursor(target, cursor, {-5, -5}, true);
    tap(target);
    EXPECT_FALSE(tooltip->parent() || cursor->parent());

    stage->touch(TouchPhase::Hover, {20, 30});
    EXPECT_TRUE(tooltip->parent() && cursor->parent() && !replaced->parent() && !stage->isPointerVisible);
    EXPECT_EQ(cursor->position(), (Point{15, 25}));
    stage->touch(TouchPhase::Hover, {500, 30});
    EXPECT_TRUE(!cursor->parent() && stage->isPointerVisible);
    popUps->clearToolTip(target);
    EXPECT_TRUE(tooltip->isDisposed());
}

TEST_F(WidgetsTest, ACursorStandsAtTheStagePointInTheCursorsLayerAndAtTheTargetsOwnPointWithoutIt) {
    const auto target = root->add<Sprite>();
    target->setPosition({40, 60});
    target->add<Quad>(100, 100);
    const auto layer = root->add<Sprite>();
    layer->setPosition({7, 9});
    layer->setScale(2);
    const auto cursor = make<Quad>(10, 10);
    const Point pointer{60, 90};
    const Point offset{-5, -5};

    // Without a layer the cursor becomes a child of the target, so the point is converted to the
    // target's units: 60 - 40 - 5 = 15 and 90 - 60 - 5 = 25.
    CustomCursor::CURSORS_LAYER.reset();
    CustomCursor::setCustomCursor(target, cursor, offset);
    stage->touch(TouchPhase::Hover, pointer);
    EXPECT_EQ(cursor->parent(), target.get());
    EXPECT_EQ(cursor->position(), target->globalToLocal(pointer) + offset);

    // In the layer the stage point is used as it is, which gives 55 and 85 although the layer is
    // shifted and scaled by 2.
    CustomCursor::CURSORS_LAYER = layer;
    stage->touch(TouchPhase::Hover, pointer);
    EXPECT_EQ(cursor->parent(), layer.get());
    EXPECT_EQ(cursor->position(), pointer + offset) << "in the layer's own units it would be elsewhere";
}

} // namespace
} // namespace lumbrook
