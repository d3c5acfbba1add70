/*
 * Checks the display tree's geometry, hit tests, touches, disposal and scrolling without drawing
 * anything. The fixture holds a Runtime, whose frames advance when a test calls step, and a Stage,
 * to which tests hand touches directly. Listeners append to a shared log, so a test compares both
 * what arrived and in which order. What happens over time, such as tweens, coasting and the
 * release of disposed objects, needs steps before it can be checked.
 */
#include "platform/display/Image.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Quad.h"
#include "platform/display/ScrollContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tween.h"

#include <gmock/gmock.h>

#include <numbers>

namespace lumbrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Rotation leaves rounding errors, so rectangles are compared with a tolerance.
MATCHER_P(IsNear, expected, "") {
    return distance(arg.position(), expected.position()) < 1e-6 && distance(arg.size(), expected.size()) < 1e-6;
}

class DisplayTree : public testing::Test {
protected:
    // Runs before the members are destroyed, so the log and the Runtime still exist while the tree
    // is taken down.
    ~DisplayTree() override { stage->dispose(); }

    static Ref<Quad> addQuad(Sprite& parent, const Rectangle& area) {
        auto quad = parent.add<Quad>(area.width, area.height);
        quad->setPosition(area.position());
        return quad;
    }

    /// Logs the touches that reach an object as "label phase", or "label out" for one that does not concern it.
    void watch(Ptr<DisplayObject> object, const std::string& label) {
        object->on(TouchEvent::TOUCH, stage.get(), [this, object, label](const TouchEvent& event) {
            // Indexed by the phase's number, so the order must match that of TouchPhase.
            constexpr std::array PHASES{"hover", "began", "moved", "ended"};
            const Touch* touch = event.touchOn(object);
            log.push_back(label + " " + (touch ? PHASES[static_cast<int>(touch->phase)] : "out"));
        });
    }

    // Declared before the stage, so it is made first and destroyed last.
    Runtime clockwork;
    Ref<Stage> stage = make<Stage>();
    std::vector<std::string> log;
};

TEST_F(DisplayTree, BoundsFollowPivotScaleAndRotation) {
    auto quad = addQuad(*stage, {100, 100, 40, 20});
    // The pivot moves to the centre, (20, 10), and the position now places that point. Scaled by
    // -2, the width of 40 spans 80 around x = 100, from 60 to 140; mirroring does not make the
    // bounds negative.
    quad->alignPivot();
    quad->scaleX = -2;
    EXPECT_THAT(quad->bounds(), IsNear(Rectangle{60, 90, 80, 20}));
    quad->rotation = std::numbers::pi / 2;
    EXPECT_THAT(quad->bounds(), IsNear(Rectangle{90, 60, 20, 80}));
    // The point lies 20 left of the pivot. The scale of -2 takes it to 40 on the right, and the
    // quarter turn to 40 below: 100 + 40 = 140.
    EXPECT_NEAR(quad->localToGlobal({0, 10}).y, 140, 1e-9);
    EXPECT_NEAR(quad->globalToLocal({100, 140}).x, 0, 1e-9);
}

TEST_F(DisplayTree, SizeSetsTheScaleExceptOnSlicedImages) {
    const Ref<Texture> texture = Texture::fromColor(30, 30);
    auto image = make<Image>(texture);
    auto sliced = make<Scale9Image>(texture, Rectangle{10, 10, 10, 10});
    // Without a texture there is no size to divide by, so the scale has to stay at 1.
    auto empty = make<Image>(nullptr);
    for (DisplayObject* object : std::initializer_list<DisplayObject*>{image.get(), sliced.get(), empty.get()})
        object->setSize(90, 15);
    EXPECT_EQ(Point(image->scaleX, image->scaleY), Point(3, 0.5));
    EXPECT_EQ(sliced->scaleX, 1);
    EXPECT_EQ(sliced->bounds().size(), Point(90, 15));
    EXPECT_EQ(empty->scaleX, 1);
}

TEST_F(DisplayTree, SiblingsCanBeMeasuredInsideAParentScaledToNothing) {
    auto panel = stage->add<Sprite>();
    // A scale of 0 cannot be inverted, so the way between siblings must end at their common
    // parent: 30 - 10 = 20 and 50 - 10 = 40.
    panel->setScale(0);
    auto first = addQuad(*panel, {10, 10, 5, 5});
    auto second = addQuad(*panel, {30, 50, 5, 5});
    EXPECT_THAT(second->boundsIn(first), IsNear(Rectangle{20, 40, 5, 5}));
}

TEST_F(DisplayTree, ReparentingKeepsThePlaceOnScreen) {
    auto from = stage->add<Sprite>();
    // The same scale on both axes keeps the turned quad free of shear, so a position, scale and
    // rotation under the new parent can reproduce its place.
    from->setScale(2);
    from->rotation = 0.3;
    auto to = stage->add<Sprite>();
    to->setPosition({50, 70});
    to->rotation = -1;
    auto quad = addQuad(*from, {10, 20, 30, 40});
    quad->alignPivot();
    quad->scaleX = -1;

    const Point corner = quad->localToGlobal({0, 0});
    quad->reparent(to);
    EXPECT_EQ(quad->parent(), to.get());
    EXPECT_LT(distance(quad->localToGlobal({0, 0}), corner), 1e-9);
    // The stage is an ancestor of this sprite, so adding it would close a cycle.
    EXPECT_THROW(to->addChild(stage), std::invalid_argument);
}

TEST_F(DisplayTree, StageEventsReachASubtreeButNotOnReordering) {
    auto panel = make<Sprite>();
    auto quad = addQuad(*panel, {0, 0, 1, 1});
    for (const auto type : {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE})
        quad->on(type, stage.get(), [this](const Event& event) { log.emplace_back(event.type); });
    stage->addChild(panel);
    stage->add<Sprite>();
    // Adding a child again moves it to the end, past the empty sprite. It stays on the stage
    // throughout, so the log gains nothing.
    stage->addChild(panel);
    EXPECT_EQ(stage->childIndex(panel), 1);
    panel->dispose();
    EXPECT_THAT(log, ElementsAre("addedToStage", "removedFromStage"));
    EXPECT_TRUE(quad->isDisposed());
}

TEST_F(DisplayTree, HitTestsRespectFlagsClipsAndMasks) {
    auto below = addQuad(*stage, {0, 0, 100, 100});
    auto group = stage->add<Sprite>();
    auto above = addQuad(*group, {0, 0, 100, 100});
    // Full transparency does not keep an object from being hit.
    above->alpha = 0;
    EXPECT_EQ(stage->hitTest({5, 5}), above.get());
    // The right edge is exclusive: x = 100 is already outside an area 100 wide, and the stage
    // itself answers.
    EXPECT_EQ(stage->hitTest({100, 5}), stage.get());

    auto circle = make<Shape>();
    circle->fillCircle({50, 50}, 50);
    above->mask = circle;
    // (5, 5) is about 64 from the circle's centre, beyond its radius of 50; (50, 70) is 20 away
    // and stays inside until the clip ends at y = 60.
    EXPECT_EQ(stage->hitTest({5, 5}), below.get());
    EXPECT_EQ(stage->hitTest({50, 70}), above.get());
    group->clipRect = Rectangle{0, 0, 100, 60};
    EXPECT_EQ(stage->hitTest({50, 70}), below.get());
    group->touchable = false;
    EXPECT_EQ(stage->hitTest({50, 50}), below.get());
}

TEST_F(DisplayTree, TouchesStayWithThePressedObjectAndBubble) {
    auto panel = stage->add<Sprite>();
    watch(panel, "panel");
    watch(addQuad(*panel, {0, 0, 50, 50}), "left");
    watch(addQuad(*stage, {50, 0, 50, 50}), "right");

    stage->touch(TouchPhase::Hover, {70, 10});
    stage->touch(TouchPhase::Began, {10, 10});
    stage->touch(TouchPhase::Began, {70, 10}, 1);
    // Touch 0 was pressed on "left", so "left" and its panel get the end although the pointer is
    // now over "right".
    stage->touch(TouchPhase::Ended, {70, 10});
    stage->touch(TouchPhase::Moved, {10, 10});
    // Touch 1 is still down on "right", and deactivating the stage takes it away: that is the last
    // "right out". The touch after it reaches nobody.
    stage->setActive(false);
    stage->touch(TouchPhase::Began, {10, 10});
    EXPECT_THAT(log, ElementsAre("right hover", "right out", "left began", "panel began", "right began", "left ended",
                                 "panel ended", "right out"));
}

TEST_F(DisplayTree, AncestorsGetTheRestOfATouchWhoseTargetHasGone) {
    auto panel = stage->add<Sprite>();
    // A plain pointer, so that the test does not keep the quad alive after its listener disposes
    // of it.
    Quad* quad = addQuad(*panel, {0, 0, 50, 50}).get();
    quad->on(TouchEvent::TOUCH, quad, [quad] { quad->dispose(); });
    watch(panel, "panel");
    stage->touch(TouchPhase::Began, {10, 10});
    clockwork.step();
    stage->touch(TouchPhase::Ended, {10, 10});
    EXPECT_THAT(log, ElementsAre("panel began", "panel ended"));
}

TEST_F(DisplayTree, AnObjectMayDisposeOfItsPanelInAListenerATweenAndATouch) {
    // Three callers that are still busy with the quad when it closes its panel: a frame event, a
    // tween's completion and a touch.
    const std::function<void(Quad*, const Action&)> triggers[] = {
        [](Quad* quad, const Action& close) { runtime().on(Event::ENTER_FRAME, quad, close); },
        [](Quad* quad, const Action& close) { tween(quad, frames(1)).x(5).onComplete(close); },
        [](Quad* quad, const Action& close) {
            quad->on(TouchEvent::TOUCH, quad, close);
            currentStage().touch(TouchPhase::Began, {1, 1});
        },
    };
    const int before = DisplayObject::liveCount();
    for (const auto& trigger : triggers) {
        Sprite* panel = stage->add<Sprite>().get();
        Quad* quad = addQuad(*panel, {0, 0, 50, 50}).get();
        // The action belongs to the quad that it disposes of along with the panel, so both must
        // stay readable until it returns. The steps below then have to free them, or the live
        // count would not fall back.
        trigger(quad, {quad, [this, panel, quad] {
                           panel->dispose();
                           log.push_back(panel->name + quad->name + "still readable");
                       }});
        clockwork.step(3);
        EXPECT_EQ(DisplayObject::liveCount(), before);
    }
    EXPECT_EQ(log.size(), std::size(triggers));
    EXPECT_THAT(clockwork.uncaughtErrors(), IsEmpty());
}

TEST_F(DisplayTree, ScrollingTakesTheTouchFromARowAndStopsAtTheEnds) {
    auto list = stage->add<ScrollContainer>(100, 200);
    auto row = addQuad(list->content(), {0, 0, 100, 500});
    watch(row, "row");

    stage->touch(TouchPhase::Began, {50, 190});
    for (const double y : {170, 140, 110}) {
        stage->touch(TouchPhase::Moved, {50, y});
        clockwork.step();
    }
    stage->touch(TouchPhase::Ended, {50, 110});
    // Scrolling counts from 170, where the row still had the touch: 170 - 110 = 60. Once the list
    // takes over, the row hears "out" and gets no end.
    EXPECT_EQ(list->scrollPosition(), 60);
    EXPECT_THAT(log, ElementsAre("row began", "row moved", "row out"));

    // Time enough to coast to the end, where 500 of content in a view of 200 leaves 300 to scroll.
    // At a height of 250 just 50 remain, and the next frame pulls the position back.
    clockwork.step(200);
    EXPECT_EQ(list->scrollPosition(), 300);
    row->setHeight(250);
    clockwork.step();
    EXPECT_EQ(list->scrollPosition(), 50);
}

TEST_F(DisplayTree, TheWheelScrollsByItsStepOnlyTheListUnderThePointer) {
    auto list = stage->add<ScrollContainer>(100, 200);
    addQuad(list->content(), {0, 0, 100, 500});
    list->scrollStep = 10;
    auto other = stage->add<ScrollContainer>(100, 200);
    other->x = 200;
    addQuad(other->content(), {0, 0, 100, 500});

    // The event carries no position, so a list goes by where the pointer was last seen.
    stage->dispatch(MouseEvent::WHEEL, {.delta = -3});
    EXPECT_EQ(list->scrollPosition(), 0) << "no pointer yet";
    stage->touch(TouchPhase::Hover, {50, 100});
    // Three notches down at a step of 10 scroll by 30. Later, -100 would ask for 1000 and stops at
    // the end, 300.
    stage->dispatch(MouseEvent::WHEEL, {.delta = -3});
    EXPECT_EQ(list->scrollPosition(), 30);
    stage->dispatch(MouseEvent::WHEEL, {.delta = 1});
    EXPECT_EQ(list->scrollPosition(), 20);
    stage->dispatch(MouseEvent::WHEEL, {.delta = -100});
    EXPECT_EQ(list->scrollPosition(), 300);
    EXPECT_EQ(other->scrollPosition(), 0);
}

} // namespace
} // namespace lumbrook
