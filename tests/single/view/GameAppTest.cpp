/*
 * Drives the running game through its stage and services and checks how the root answers. The
 * tests dispatch stage events by hand and check the outcome without stepping a frame, so the
 * handlers have to finish their work within the dispatch.
 */
#include "single/view/GameApp.h"
#include "core/events/ScreenEvent.h"
#include "core/utils/AlignUtil.h"
#include "platform/audio/Audio.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"
#include "single/controller/Context.h"
#include "single/view/components/StatsOverlay.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

using GameAppTest = GameTest;

// When the system has given a new graphics context for a lost one, the screens lay themselves out again and the
// root shows once the textures are back.
TEST_F(GameAppTest, RestoredTexturesLayTheScreensOutAgainAndShowTheRoot) {
    start(3);
    int resizes = 0;
    const auto listener = make<Object>();
    // Counting begins after the start, so resizes sent while starting do not add to the one
    // expected.
    Context::dispatcher().on(ScreenEvent::RESIZE, listener.get(), [&] { ++resizes; });
    // Hidden by hand first, since a root that was visible all along would pass the last check
    // without any handler.
    Context::root().visible = false;

    currentStage().dispatch(Stage::TEXTURES_RESTORED);
    EXPECT_EQ(resizes, 1);
    EXPECT_TRUE(Context::root().visible);
}

TEST_F(GameAppTest, TheGameSoundsAlongsideOtherApplications) {
    start(3);
    // Ends the test when there is no audio service, before the next line dereferences it.
    ASSERT_TRUE(services().audio);
    EXPECT_EQ(services().audio->playbackMode(), "ambient");
}

TEST_F(GameAppTest, CtrlFShowsTheFrameStatisticsLargerAtTheTopCentreAndHidesThem) {
    start(3);
    const auto overlay = [] {
        Ref<StatsOverlay> found;
        // Looks through the root's direct children afresh at each call and keeps the first overlay
        // found, or null.
        for (const Ref<DisplayObject>& child : Context::root().children())
            found = found ? found : as<StatsOverlay>(child);
        return found;
    };
    currentStage().dispatch(KeyboardEvent::KEY_DOWN, {.key = Key::F, .ctrlKey = true});
    const Ref<StatsOverlay> shown = overlay();
    ASSERT_NE(shown, nullptr);
    EXPECT_DOUBLE_EQ(shown->scaleX, 1.5);
    // The left edge plus half the width is the centre: an overlay 120 wide has to start 60 left of
    // the stage's middle.
    EXPECT_DOUBLE_EQ(shown->x + shown->width() / 2, AlignUtil::STAGE_WIDTH / 2.0);
    EXPECT_DOUBLE_EQ(shown->y, 0);

    // The same keys must take the overlay off the root: the search ignores visibility, so one
    // merely made invisible would still be found.
    currentStage().dispatch(KeyboardEvent::KEY_DOWN, {.key = Key::F, .ctrlKey = true});
    EXPECT_EQ(overlay(), nullptr);
}

} // namespace
} // namespace lumbrook
