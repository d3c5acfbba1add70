/*
 * Starts the game through GameTest and checks its shell: the splash, the start of the loading
 * chain, the stage size, the tablet flag and the exit. The cases fill in the options first,
 * because platform and screen size have to stand before prepare() or start() runs. Where a hook or
 * a static flag must be in place before the launch, prepare() is called on its own and the launch
 * follows as a separate step. The checks then read what the run leaves in Context, SetupMap and
 * currentStage().
 */
#include "core/events/ScreenEvent.h"
#include "platform/audio/Audio.h"
#include "platform/display/Stage.h"
#include "single/GameBase.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/view/GameApp.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

using ShellTest = GameTest;

// START_APP is dispatched on a game that already runs, to show that the event does not bring a
// splash back.
TEST_F(ShellTest, ThePhoneEnvironmentIsRegisteredAndTheSplashGoesForGood) {
    start(3);
    EXPECT_EQ(Context::environment(), Context::MOBILE_ENVIRONMENT);
    EXPECT_EQ(currentStage().splash, nullptr);
    currentStage().dispatch(GameBase::START_APP);
    EXPECT_EQ(currentStage().splash, nullptr);
}

// The root makes the context, whose last step starts the loading chain, and only then goes on with its own steps.
TEST_F(ShellTest, TheLoadingChainStartsOnceTheTunablesAreSetAndBeforeTheRootsOwnSteps) {
    prepare();
    struct AtInitCall {
        std::string displayMode;
        std::string playbackMode;
        bool hasIndicator;
    };
    std::optional<AtInitCall> seen;
    // The state has to be sampled inside this hook: by the end of start() the playback mode is
    // "ambient" and the indicator exists, so a later look could not tell the order. Testing
    // `!seen` keeps the sample of the first initGame request.
    http->onSend = [&seen](const HttpRequest& request) {
        if (!seen && request.url.find("single/initGame") != std::string::npos)
            seen = AtInitCall{ScreensManager::DISPLAY_MODE, services().audio->playbackMode(),
                              Context::root().hasLoadingIndicator()};
    };
    start();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->displayMode, ScreensManager::DISPLAY_LIST_MODE);
    EXPECT_EQ(seen->playbackMode, "");
    EXPECT_FALSE(seen->hasIndicator);
    EXPECT_EQ(services().audio->playbackMode(), "ambient");
    EXPECT_TRUE(Context::root().hasLoadingIndicator());
}

struct TurningCase {
    const char* platform;
    bool isRootHiddenAWhile;
};

struct TurningTest : GameTest, testing::WithParamInterface<TurningCase> {};

// The stage stays portrait and only ever grows taller in a run; Android shows the game again once its textures are
// back, while elsewhere the screens hear of the new size at once.
TEST_P(TurningTest, AResizeOfTheScreenGivesAPortraitStageThatOnlyGrows) {
    options.platform = GetParam().platform;
    options.screenWidth = 720;
    options.screenHeight = 1280;
    start(3);
    int resizes = 0;
    Context::dispatcher().on(ScreenEvent::RESIZE, &Context::root(), [&resizes] { ++resizes; });
    const auto turn = [](double width, double height) {
        currentStage().setDeviceSize({width, height});
        return Point{currentStage().stageWidth(), currentStage().stageHeight()};
    };
    EXPECT_EQ(turn(1280, 720), (Point{747, 1329}));
    EXPECT_EQ(turn(1080, 2340), (Point{747, 1620}));
    // The height stays at the 1620 reached by the turn before, and the width follows from the
    // screen's shape: 1620 * 720 / 1280 = 911.25, read as 911.
    EXPECT_EQ(turn(720, 1280), (Point{911, 1620}));
    EXPECT_EQ(currentStage().splash, nullptr) << "the splash never comes back";
    // One event for each of the three turns, or none so far where the root is still hidden.
    EXPECT_EQ(resizes, GetParam().isRootHiddenAWhile ? 0 : 3);
    EXPECT_EQ(Context::root().visible, !GetParam().isRootHiddenAWhile);
    runtime().clock().skip(GameBase::ANDROID_RESIZE_HIDE_MILLIS);
    runtime().step();
    EXPECT_TRUE(Context::root().visible);
}

INSTANTIATE_TEST_SUITE_P(Platforms, TurningTest,
                         testing::Values(TurningCase{"iOS", false}, TurningCase{"Android", true}),
                         [](const auto& each) { return std::string(each.param.platform); });

// The second case lies just under the limit, as 1098 pixels at 320 dots an inch are 549. The third
// is far too narrow but starts with the flag set, and keeps it.
struct TabletCase {
    int screenWidth;
    bool wasTablet;
    bool isTablet;
};

struct TabletTest : GameTest, testing::WithParamInterface<TabletCase> {};

// At 320 dots an inch, 1100 pixels are 550 at the reference density: the smallest tablet.
TEST_P(TabletTest, AScreenMakesATabletButNeverUnmakesOne) {
    options.screenWidth = GetParam().screenWidth;
    options.screenHeight = 1600;
    prepare();
    // Set between prepare() and startApplication(), so that the launch finds this value and not
    // one left in the static by an earlier test.
    SetupMap::IS_TABLET = GetParam().wasTablet;
    launch->startApplication();
    EXPECT_EQ(SetupMap::IS_TABLET, GetParam().isTablet);
}

INSTANTIATE_TEST_SUITE_P(Screens, TabletTest,
                         testing::Values(TabletCase{1100, false, true}, TabletCase{1098, false, false},
                                         TabletCase{720, true, true}),
                         [](const auto& each) {
                             // The suffix marks the case that starts as a tablet, giving "720Kept"
                             // beside "1100" and "1098".
                             return std::to_string(each.param.screenWidth) + (each.param.wasTablet ? "Kept" : "");
                         });

struct ExitingCase {
    const char* platform;
    bool keepsTheGame;
};

struct ExitingTest : GameTest, testing::WithParamInterface<ExitingCase> {};

TEST_P(ExitingTest, TheGameIsTakenDownExceptWhereTheSystemEndsItItself) {
    options.platform = GetParam().platform;
    start(3);
    currentStage().dispatch(Stage::EXITING);
    EXPECT_EQ(Context::hasInstance(), GetParam().keepsTheGame);
}

INSTANTIATE_TEST_SUITE_P(Platforms, ExitingTest,
                         testing::Values(ExitingCase{"iOS", true}, ExitingCase{"Android", false},
                                         ExitingCase{"Amazon", false}),
                         [](const auto& each) { return std::string(each.param.platform); });

} // namespace
} // namespace lumbrook
