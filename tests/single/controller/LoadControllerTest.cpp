/*
 * Drives the game's start and its later data loads through an HTTP layer that the tests can count
 * and tamper with, then checks the player's coins, the stored game data, the queued calls and the
 * screens. Cases that shape the first load call prepare, change the users file, a service or the
 * tamper hook, and then call start, because the start already sends the first requests. Others
 * work on the running game and cover the clouds of the loading cover, the stage size, suspension
 * and error reports. SetupMap, AlignUtil and Context are reached statically, so a case reads and
 * changes the same state as the game does.
 */
#include "core/events/ScreenEvent.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/StorageManager.h"
#include "core/service/ServiceCaller.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/LogUtil.h"
#include "platform/data/Json.h"
#include "platform/data/Url.h"
#include "platform/display/Stage.h"
#include "platform/net/Network.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Navigation.h"
#include "single/controller/StatsController.h"
#include "single/events/TutorialEvent.h"
#include "single/model/LivesModel.h"
#include "single/model/UserModel.h"
#include "single/view/GameApp.h"
#include "single/view/components/LoadingIndicator.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Matches a piece anywhere in the URL, so the host before it and a query after it make no
// difference. A short piece therefore matches longer file names too.
bool isTo(const HttpRequest& request, std::string_view endpoint) {
    return request.url.find(endpoint) != std::string::npos;
}

struct LoadingTest : GameTest {
    /// Leaves behind what a run that spent coins offline would have.
    void storeOfflineSpending(int coins) {
        const Ref<StorageManager> file = usersFile();
        Value userData = launch->server()->inspect(file->activeUser())["userData"];
        // With 50 coins in the server's record and a spending of 7, both coinsLeft and the record
        // stored in the users file become 43.
        coinsLeft = userData["coins"].toInt() - coins;
        userData.set("coins", coinsLeft);
        file->userData().set("userData", userData);
        // The callbacks capture the Ref by value, so the file stays alive for as long as the
        // caller keeps them.
        const auto caller = make<ServiceCaller>(
            Callback<UserStorageRecord*()>::detached([file] { return &file->userData(); }),
            Action::detached([file] { file->flushData(); }), Callback<bool()>::detached([] { return true; }), true);
        // The call must end up in the callsQueue of the users file, which is where the tests look
        // for it after the start.
        caller->postAPI("removeCoins", Value::object({{"amount", coins}}));
    }

    /// The start goes on from the answer that it has, with the player's own progress and the calls still queued.
    void startWithCallsLeftOver() {
        // Needs storeOfflineSpending to have run, since that sets the coinsLeft compared below.
        start();
        // One request, against the two of a start whose stored calls go through: no fresh answer
        // is fetched when the calls could not be delivered.
        EXPECT_EQ(http->count("initGame"), 1);
        EXPECT_EQ(Context::userModel().coins(), coinsLeft);
        EXPECT_FALSE(Context::storageManager().isFlushingSuspended());
        EXPECT_EQ(usersFile()->userData()["callsQueue"][0]["endpoint"], "removeCoins");
    }

    int coinsLeft = 0;
};

/// Takes the key out of every init answer.
auto withoutKey(const char* key) {
    // The pointer is captured as it is, so the text must outlive the hook; the string literals
    // passed in this suite do.
    return [key](const HttpRequest& request, HttpResponse& response) {
        if (isTo(request, "initGame")) {
            // The body is text, so it is parsed, cut and written back whole. Answers of other
            // endpoints pass through unchanged.
            Value answer = json::parse(response.body);
            answer.erase(key);
            response.body = json::write(answer);
        }
    };
}

TEST_F(LoadingTest, AnAnswerWithoutItsPlayerCountsAsNoneAndTheAlertRetries) {
    prepare();
    http->tamper = withoutKey("userData");
    start();
    // An answer that came in but names no player must not leave a half-known one behind.
    EXPECT_TRUE(Context::isUnidentified());
    ASSERT_THAT(openPanels(), ElementsAre("serverErrorAlert"));

    // The hook has to go before the alert is closed, because closing it sets off the retry, which
    // would otherwise get the same stripped answer.
    http->tamper = nullptr;
    Context::popUpManager().panels().front()->close();
    EXPECT_TRUE(stepUntil(&Context::isRegisteredGuest));
    // The failed attempt must not use up the marks of a first run; the retry that succeeds still
    // counts as one.
    EXPECT_TRUE(SetupMap::FIRST_RUN && SetupMap::FIRST_SESSION);
}

TEST_F(LoadingTest, AnAnswerWithoutAFeaturesKeyIsTakenWithoutThatFeature) {
    prepare();
    http->tamper = withoutKey("fbData");
    start();
    // In contrast to a missing userData, a missing fbData neither stops the start nor raises an
    // alert.
    EXPECT_TRUE(Context::isRegisteredGuest());
    EXPECT_THAT(openPanels(), IsEmpty());
}

TEST_F(LoadingTest, DamagedGameDataGivesWayToThePackageAndIsNotCached) {
    prepare(3);
    http->tamper = [](const HttpRequest& request, HttpResponse& response) {
        // Half of the bytes are cut off, so a file does arrive but cannot be read. The piece
        // without its extension would match mobileData_new.bin as well.
        if (isTo(request, "mobileData"))
            response.body.resize(response.body.size() / 2);
    };
    start();
    // A single request shows that the damaged file is not asked for again.
    EXPECT_EQ(http->count("mobileData.bin?rev="), 1);
    EXPECT_TRUE(usersFile()->gameData().isNone());
    EXPECT_THAT(openPanels(), IsEmpty());
}

TEST_F(LoadingTest, ANewPlayersCacheFromAnotherPackageIsReplaced) {
    prepare();
    // STALE is a marker that the real config does not have, and the empty LAYOUT differs from the
    // packaged one, so either would give away a cache that was still in use.
    const Value stale = Value::object({{"CONFIG", Value::object({{"STALE", true}})}, {"LAYOUT", Value::object()}});
    // A running version "v15.0.57" is stored here as "v15.0.57+1", so the cached copy no longer
    // belongs to this package.
    usersFile()->cacheGameData(stale, 0, SetupMap::VERSION + "+1", Value::object());
    start();
    EXPECT_EQ(http->count("mobileData_new.bin"), 1);
    EXPECT_FALSE(Context::config()["STALE"]);
    EXPECT_EQ(usersFile()->gameData()["LAYOUT"], LayoutManager::LAYOUT_DATA);
}

TEST_F(LoadingTest, ANewPlayerWhoReachesTheThresholdGetsTheFullFileOnceAndKeepsTheMarkedCache) {
    start();
    ASSERT_TRUE(SetupMap::IS_NEW_PLAYER_BIN);
    EXPECT_EQ(http->count("mobileData_new.bin"), 1);
    // The count goes by a piece of the URL, so this 0 says that the one request above carried no
    // revision.
    EXPECT_EQ(http->count("mobileData_new.bin?rev="), 0);
    // A level of 0 counts as not set and gives 10.
    const int threshold =
        Context::config()["FULL_BIN_LEVEL"].toInt() ? Context::config()["FULL_BIN_LEVEL"].toInt() : 10;
    // Scores every level below the threshold. With 10 these are levels 1 to 9, after which the
    // full file must still not be asked for.
    for (int levelNo = 1; levelNo < threshold; ++levelNo) {
        Context::userModel().setCurrentLevel(levelNo);
        Context::userModel().saveUserScore(1000, 3, 0, false, true);
    }
    Context::loadController().loadFullBin();
    runtime().step(30);
    // The piece "/assets/mobileData.bin" does not occur in a URL that ends in mobileData_new.bin,
    // so the new player's download is not counted. The 30 frames before give an unwanted request
    // time to show up.
    EXPECT_EQ(http->count("/assets/mobileData.bin"), 0) << "one level short";

    Context::userModel().setCurrentLevel(threshold);
    Context::userModel().saveUserScore(1000, 3, 0, false, true);
    // Asked twice with no frame in between, so the second call comes while the first may still be
    // under way; it must not start another download.
    Context::loadController().loadFullBin();
    Context::loadController().loadFullBin();
    runtime().step(30);
    EXPECT_EQ(http->count("/assets/mobileData.bin"), 1);
    EXPECT_FALSE(SetupMap::IS_NEW_PLAYER_BIN);
    // Both are of revision 0, so the cache keeps the new player's copy, marked as such for the next start.
    settleFiles();
    EXPECT_TRUE(usersFile()->gameData()["IS_NEW_PLAYER_BIN"].toBool());
}

TEST_F(LoadingTest, StoredCallsGoOutBeforeTheAnswerIsBelieved) {
    prepare(3);
    storeOfflineSpending(7);
    start();
    // The first answer does not know of the spending yet. The stored call is sent, and a second
    // answer is fetched that includes it.
    EXPECT_EQ(http->count("initGame"), 2);
    // The server and the running game must agree, so the 7 coins are taken off once and not twice.
    EXPECT_EQ(launch->server()->inspect(Context::userModel().userId())["userData"]["coins"], coinsLeft);
    EXPECT_EQ(Context::userModel().coins(), coinsLeft);
}

TEST_F(LoadingTest, StoredCallsThatGetNoAnswerStayQueuedAndTheStartGoesOn) {
    prepare(3);
    storeOfflineSpending(7);
    // The call reaches the server, but its response is reset to an empty one, so the client cannot
    // tell whether it was taken and has to keep it.
    http->tamper = [](const HttpRequest& request, HttpResponse& response) {
        if (isTo(request, "processCalls"))
            response = {};
    };
    startWithCallsLeftOver();
}

TEST_F(LoadingTest, StoredCallsThatCannotBeSentStayQueuedAndTheStartGoesOn) {
    prepare(3);
    storeOfflineSpending(7);
    // The network goes down while the init request is being answered. That answer still arrives,
    // but nothing can be sent after it.
    http->tamper = [](const HttpRequest& request, HttpResponse&) {
        if (isTo(request, "initGame"))
            services().network->setCondition(Network::Condition::Down);
    };
    startWithCallsLeftOver();
    // Tells this case from the one before: here the stored calls never went out.
    EXPECT_EQ(http->count("processCalls"), 0);
}

TEST_F(LoadingTest, CallsMadeWhileTheAnswerIsUnderWayAreSentOnceARun) {
    // The hook is set after the start, so the answers of the first load are not counted.
    start(3);
    int answers = 0;
    // Something is played or runs out each time, so every answer finds a call that it does not know of yet.
    http->tamper = [&answers](const HttpRequest& request, HttpResponse&) {
        if (isTo(request, "initGame")) {
            ++answers;
            Context::callsMap().removeCoins(1);
        }
    };
    Context::loadController().loadInitEndpoint();
    EXPECT_TRUE(stepUntil([] { return Context::loadController().isIdle(); }));
    // The first answer finds a queued call, which is sent and followed by a second answer. That
    // one finds another call, and without a limit of one round the load would go on for ever.
    EXPECT_EQ(answers, 2);
}

TEST_F(LoadingTest, ASocialPlayerWithoutTheServiceStillStarts) {
    // The missing service and the active user have to be in place before the start, which has to
    // manage with them.
    prepare();
    services().social = nullptr;
    usersFile()->setActiveUser("1234567");
    start();
    EXPECT_EQ(http->count("initGame"), 1);
}

// The parameter is the name of the screen that the player is on when the later load runs.
struct LaterRunTest : GameTest, testing::WithParamInterface<const char*> {};

// Only play on the map, a board or a treasure hunt keeps a later run from handing over; offline, that is to the map.
TEST_P(LaterRunTest, HandsOverUnlessThePlayerIsAtPlay) {
    start(3);
    changeScreen(GetParam());
    // Without this check the load could run while the player is still on the map, and the last
    // expectation would pass for nothing.
    ASSERT_TRUE(reachScreen(GetParam()));
    services().network->setCondition(Network::Condition::Down);
    Context::loadController().loadInitEndpoint();
    runtime().step(120);
    EXPECT_TRUE(Context::loadController().isIdle());
    EXPECT_TRUE(reachScreen(GameApp::MAP_SCREEN));
}

// The screen's name becomes the suffix of the test's name, so it must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, LaterRunTest, testing::Values(GameApp::STORY_SCREEN, GameApp::CAMP_SCREEN),
                         [](const auto& each) { return std::string(each.param); });

TEST_F(LoadingTest, ScreensChangeEvenWithoutTheClouds) {
    start(3);
    Context::assetsManager().removeAssets(AssetsMap::getLoadingAssets());
    changeScreen(GameApp::STORY_SCREEN);
    EXPECT_TRUE(reachScreen(GameApp::STORY_SCREEN));
    // Without a parent the cover is off the display list, so it has not stayed stuck over the new
    // screen.
    EXPECT_TRUE(stepUntil([] { return !Context::root().loadingIndicator().parent(); }));
}

// The cover is built once and serves every showing; one shown again while it opens stays on.
TEST_F(LoadingTest, CloudsShownAgainWhileOpeningStayOn) {
    start(3);
    LoadingIndicator& clouds = Context::root().loadingIndicator();
    clouds.show();
    // A copy of the list, taken to compare later: an equal list means the same objects in the same
    // order.
    const std::vector<Ref<DisplayObject>> built = clouds.children();
    clouds.hide();
    ASSERT_TRUE(stepUntil([&] { return !clouds.isShown(); }));
    // The clouds no longer count as shown but are still opening after these frames, so the next
    // show interrupts them.
    runtime().step(20);
    clouds.show();
    EXPECT_EQ(clouds.children(), built);
    // Long enough for an opening that was not stopped to finish and take the clouds away.
    runtime().step(200);
    EXPECT_TRUE(clouds.parent() && Context::screensManager().isIndicatorReady);
}

// A hide asked for while the clouds close waits for them; a second show meanwhile changes nothing.
TEST_F(LoadingTest, AHideWaitsForTheCloudsToCloseAndASecondShowLeavesItWaiting) {
    start(3);
    LoadingIndicator& clouds = Context::root().loadingIndicator();
    clouds.show();
    clouds.hide();
    clouds.show();
    runtime().step(5);
    // Five frames in, the clouds are still closing, and the hide has not been carried out yet.
    EXPECT_TRUE(clouds.isShown() && !clouds.animationComplete());
    ASSERT_TRUE(stepUntil([&] { return !clouds.isShown(); }));
    // Looked at in the frame in which the hide takes effect: the closing had run to its end by
    // then.
    EXPECT_TRUE(clouds.animationComplete());
    EXPECT_TRUE(stepUntil([&] { return !clouds.parent(); }));
}

TEST_F(LoadingTest, TheCloudsShadeTheScreenByHalfAtOnceAndFollowTheStagesSize) {
    start(3);
    LoadingIndicator& clouds = Context::root().loadingIndicator();
    clouds.show();
    // The shade is the first child and so lies under the others; the spinner is the last.
    const DisplayObject& shade = *clouds.children().front();
    // Read before any frame is stepped, so a shade that faded in would fail here.
    EXPECT_DOUBLE_EQ(shade.alpha, 0.5);
    runtime().step(20);
    // The sizes are changed first and the event sent after, because the clouds read the sizes when
    // told. Unequal steps of 100 and 300 would show a mix-up of width and height.
    AlignUtil::STAGE_WIDTH += 100;
    AlignUtil::STAGE_HEIGHT += 300;
    Context::dispatcher().dispatch(ScreenEvent::RESIZE);
    EXPECT_DOUBLE_EQ(shade.width(), AlignUtil::STAGE_WIDTH);
    EXPECT_DOUBLE_EQ(shade.height(), AlignUtil::STAGE_HEIGHT);
    EXPECT_EQ(clouds.children().back()->position(), AlignUtil::screenCenter()) << "the spinner";
}

TEST_F(LoadingTest, TheGameQuitsOnlyAfterALongSuspension) {
    start();
    const auto suspendFor = [](int secondCount) {
        currentStage().setActive(false);
        // The clock jumps in one go and takes milliseconds, so 599 seconds are 599,000. One frame
        // runs before the stage is active again.
        runtime().clock().skip(secondCount * 1000);
        runtime().step();
        currentStage().setActive(true);
    };
    // Twice 599 makes 1198 seconds, yet the game stays: the times are not added up. A single 600
    // is enough.
    suspendFor(599);
    suspendFor(599);
    EXPECT_FALSE(currentStage().isExitRequested());
    suspendFor(600);
    EXPECT_TRUE(currentStage().isExitRequested());
}

// The screen is given in pixels and the stage in its own units, which is why the two sizes differ.
struct StageCase {
    int screenWidth;
    int screenHeight;
    Point stage;
    int topOffset;
};

struct StageSizeTest : GameTest, testing::WithParamInterface<StageCase> {};

TEST_P(StageSizeTest, FollowsTheScreen) {
    options.platform = "iOS";
    options.screenWidth = GetParam().screenWidth;
    options.screenHeight = GetParam().screenHeight;
    prepare();
    launch->startApplication();
    EXPECT_EQ((Point{currentStage().stageWidth(), currentStage().stageHeight()}), GetParam().stage);
    EXPECT_EQ(SetupMap::TOP_OFFSET, GetParam().topOffset);
}

// The screen's proportions are kept to within one unit. 1536 by 2048 is divided by 1.6 both ways,
// and 1620 * 1080 / 2340 is 747.69, which is expected as 747. The height names each test, so no
// two cases may share it.
INSTANTIATE_TEST_SUITE_P(Screens, StageSizeTest,
                         testing::Values(StageCase{1536, 2048, {960, 1280}, 0}, StageCase{720, 1280, {747, 1329}, 0},
                                         StageCase{1080, 2340, {747, 1620}, 50}),
                         [](const auto& each) { return std::to_string(each.param.screenHeight); });

TEST_F(LoadingTest, APhoneIsToldByTheDiagonalOfItsWholeScreen) {
    start();
    EXPECT_TRUE(Context::isPhone());
    services().device->screenDpi = 100; // 720 by 1280 pixels are then almost 15 inches across.
    EXPECT_FALSE(Context::isPhone());
}

TEST_F(LoadingTest, AnInstanceIsTheMappedOneOrElseANewOne) {
    start();
    EXPECT_EQ(Context::instantiate<LivesModel>().get(), &Context::livesModel());
    EXPECT_EQ(Context::instantiate<StorageManager>().get(), &Context::storageManager());
    EXPECT_EQ(Context::instantiate<StatsController>().get(), &Context::statsController());
    struct Unmapped : Object {};
    const auto first = Context::instantiate<Unmapped>();
    ASSERT_TRUE(first);
    // The first instance is still held, so its address cannot be reused and a different pointer
    // proves a new object.
    EXPECT_NE(first, Context::instantiate<Unmapped>());
}

TEST_F(LoadingTest, FullScreenIsTheDeviceStagesStateAndItsChangeClosesTheTutorial) {
    start();
    int closings = 0;
    Context::dispatcher().on(TutorialEvent::CLOSE_TUTORIAL, http.get(), [&closings] { ++closings; });
    EXPECT_FALSE(Context::fullscreen());
    Context::setFullscreen(true);
    EXPECT_EQ(Context::nativeStage().displayState, Stage::FULL_SCREEN);
    EXPECT_TRUE(Context::fullscreen());
    Context::setFullscreen(false);
    EXPECT_EQ(Context::nativeStage().displayState, Stage::NORMAL);
    EXPECT_FALSE(Context::fullscreen());
    // One closing for each change, into full screen and out of it.
    EXPECT_EQ(closings, 2);
}

TEST_F(LoadingTest, AnUncaughtErrorEventIsReportedWithThePlayersId) {
    start();
    LogUtil::REMOTE_LOGGING = true;
    LogUtil::REMOTE_LOGGING_ENDPOINT = "http://logs.invalid/report";
    // An event that carries just a message is not sent; the next one, with an errorEvent, is.
    runtime().dispatch(UncaughtErrorEvent::UNCAUGHT_ERROR, {.message = "thrown"});
    EXPECT_EQ(http->count("logs.invalid"), 0);
    runtime().dispatch(UncaughtErrorEvent::UNCAUGHT_ERROR, {.errorEvent = "ioError"});
    // Has to stop the test on failure, because back() on an empty list of requests is undefined.
    ASSERT_EQ(http->count("logs.invalid"), 1);
    const Value form = url::decodeForm(http->requests.back().body);
    // The report is JSON inside a field of a form, so it is decoded twice.
    EXPECT_EQ(json::parse(form["log"].toText()),
              Value::object({{"type", "Uncaught ErrorEvent"}, {"event", "ioError"}}));
    EXPECT_EQ(form["userId"].toText(), Context::userModel().userId());
}

} // namespace
} // namespace lumbrook
