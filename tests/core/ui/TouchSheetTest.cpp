/*
 * Moves a tall map inside a sheet by touches and by calls and checks where it comes to rest. The
 * fixture counts the COMPLETE events and collects the vertical end codes, so that a position can
 * be compared with what was reported. Each expected number follows from the touches and scrolls
 * before it, so their order cannot be changed.
 */
#include "core/ui/TouchSheet.h"

#include "core/events/ScreenEvent.h"
#include "platform/display/Quad.h"
#include "support/ViewTest.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;

class TouchSheetTest : public ViewTest {
protected:
    // autoZoom brings the map to y = -2000, from which the drag and the pinch below start. The
    // listeners come after it, so this first placing is not counted.
    TouchSheetTest() {
        sheet->lockZoom = true;
        sheet->autoZoom({0, 2640});
        sheet->on(Event::COMPLETE, root.get(), [this] { ++completions; });
        sheet->on(ScreenEvent::CONTENT_BOUNDS_ADJUSTED, root.get(),
                  [this](const ScreenEvent& event) { ends.push_back(event.vBoundsCode); });
    }

    void touch(TouchPhase phase, double y, int finger = 0) { stage->touch(phase, {300, y}, finger); }

    const Ref<Quad> map = make<Quad>(STAGE_WIDTH, 5000);
    const Ref<TouchSheet> sheet = root->add<TouchSheet>(map, AlignUtil::stageRect());
    int completions = 0;
    std::vector<int> ends;
};

TEST_F(TouchSheetTest, ADragStartsLateAndEndsInAThrowThatATouchStops) {
    touch(TouchPhase::Began, 500);
    // 50 pixels are too few to start a drag. At 70 it starts, and the map takes the whole way at
    // once: -2000 + 70 = -1930.
    touch(TouchPhase::Moved, 550);
    EXPECT_EQ(map->y, -2000);
    touch(TouchPhase::Moved, 570);
    EXPECT_EQ(map->y, -1930);
    touch(TouchPhase::Ended, 570);
    EXPECT_EQ(completions, 1);
    runtime().step(42);
    EXPECT_EQ(map->y, -1730);
    EXPECT_EQ(completions, 2);

    sheet->scroll({0, 400}, true);
    runtime().step(9);
    // The scroll was on its way from -1730 to -1330. The touch stops it at -1430, and neither the
    // broken-off scroll nor a touch without a drag sends COMPLETE.
    touch(TouchPhase::Began, 500);
    touch(TouchPhase::Ended, 500);
    runtime().step(20);
    EXPECT_EQ(map->y, -1430);
    EXPECT_EQ(completions, 2);
}

TEST_F(TouchSheetTest, TheContentStopsAtItsEndsAndReportsThem) {
    sheet->scroll({50, -9000});
    EXPECT_EQ(map->position(), (Point{0, STAGE_HEIGHT - 5000}));
    sheet->scroll({0, -1}, false, true);
    sheet->moveToTop();
    touch(TouchPhase::Began, 500);
    touch(TouchPhase::Moved, 600);
    touch(TouchPhase::Moved, 601);
    touch(TouchPhase::Ended, 601);
    EXPECT_EQ(map->y, 0);
    EXPECT_EQ(completions, 2);

    // This moves the upper stop from 0 to -300. The disabled sheet then ignores the scroll by
    // -500.
    sheet->boundingPoint = {0, 300};
    sheet->scroll({0, 10}, false, true);
    sheet->setEnabled(false);
    sheet->scroll({0, -500});
    EXPECT_EQ(map->y, -300);
    EXPECT_THAT(ends, ElementsAre(-1, 1, 1)); // The bounding point is no end.
}

TEST_F(TouchSheetTest, TheTopBoundaryPointIsOnlyKeptAndNoEndReportIsSideways) {
    EXPECT_EQ(sheet->topBoundaryPoint, (Point{0, 0}));
    std::vector<int> sideways;
    sheet->on(ScreenEvent::CONTENT_BOUNDS_ADJUSTED, root.get(),
              [&sideways](const ScreenEvent& event) { sideways.push_back(event.hBoundsCode); });
    sheet->topBoundaryPoint = {400, 3000};
    sheet->scroll({50, -9000}, false, true);
    EXPECT_EQ(map->position(), (Point{0, STAGE_HEIGHT - 5000}));
    sheet->scroll({-50, 9000}, false, true);
    EXPECT_EQ(map->position(), (Point{0, 0}));
    EXPECT_EQ(sheet->topBoundaryPoint, (Point{400, 3000}));
    EXPECT_THAT(ends, ElementsAre(-1, 1));
    EXPECT_THAT(sideways, ElementsAre(0, 0));
}

TEST_F(TouchSheetTest, APinchIsDampedAndBounded) {
    sheet->zoomTolerance = 0.2;
    touch(TouchPhase::Began, 400, 0);
    touch(TouchPhase::Began, 500, 1);
    touch(TouchPhase::Moved, 600, 1);
    EXPECT_EQ(map->bounds(), (Rectangle{0, -2000, STAGE_WIDTH, 5000}));
    sheet->lockZoom = false;
    // The fingers go from 200 to 400 apart, but only a tenth of that gain counts: 1 + 0.1. The
    // next move would give 1.1 * 1.1175, about 1.23, and is held at 1 + zoomTolerance.
    touch(TouchPhase::Moved, 800, 1);
    EXPECT_DOUBLE_EQ(map->scaleY, 1.1);
    touch(TouchPhase::Moved, 1270, 1);
    EXPECT_DOUBLE_EQ(map->scaleY, 1.2);
}

TEST_F(TouchSheetTest, ANewViewportResetsTheContentAndANewContentTakesTheOldOnesPlace) {
    sheet->scroll({0, 400});
    sheet->setViewport({0, 0, STAGE_WIDTH / 2.0, 640});
    EXPECT_EQ(map->bounds(), (Rectangle{0, 0, STAGE_WIDTH / 2.0, 2500}));

    const auto clipped = root->add<TouchSheet>(make<Quad>(100, 200), Rectangle{0, 0, 100, 100}, 0, 0, true);
    clipped->setViewport({0, 0, 50, 50});
    EXPECT_EQ(clipped->clipRect, (Rectangle{0, 0, 50, 50}));
    EXPECT_EQ(clipped->contents()->scaleX, 0.5);
    EXPECT_FALSE(sheet->clipRect);

    const auto other = make<Quad>(10, 10);
    const auto old = clipped->contents();
    // The extra child shows where new content goes: on top of it, not to the old index. The old
    // content is detached but not disposed.
    clipped->addChild(make<Quad>(1, 1));
    clipped->setContents(other);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_FALSE(old->isDisposed());
    EXPECT_EQ(clipped->childAt(clipped->numChildren() - 1), other);
    EXPECT_EQ(clipped->contents(), other);
}

} // namespace
} // namespace lumbrook
