/*
 * Checks the cross-promotion model and its panel by feeding a running game JSON of the test's own.
 * Each case puts a feed in place of the server's response, steps the game until the model has read
 * it, and then draws, pages or opens games by slot. State carries over: a slot that a feed does
 * not name keeps its games, and the game picked last serves a slot that has none. Addresses are
 * recorded by a UrlOpener put into the services, which must be in place before the call or tap
 * that opens one.
 */
#include "single/model/CrossPromotionModel.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/services/UrlOpener.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/events/CrossPromoEvent.h"
#include "single/model/vos/CrossPromotionData.h"
#include "single/model/vos/GameStartData.h"
#include "single/view/GameApp.h"
#include "single/view/panels/more/CrossPromotionPanel.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct CrossPromotionTest : GameTest {
    void SetUp() override {
        start(5);
        runtime().step(3);
    }

    // The request goes to the server's usual feed address and the hook swaps the body of the
    // response. The hook comes off after the frames in which the response arrives, so that later
    // requests keep their own answers.
    CrossPromotionModel& load(std::string feed) {
        http->tamper = [feed](const HttpRequest&, HttpResponse& response) { response.body = feed; };
        Context::crossPromotionModel().loadCrossPromoData(launch->server()->url() + "/crossPromo.json");
        runtime().step(3);
        http->tamper = nullptr;
        return Context::crossPromotionModel();
    }
};

// The weights 3e12 and 1e12 give "a" three draws in four, about 1500 of 2000. The spread of such a
// count is near 19, so a margin of 80 leaves room for chance.
TEST_F(CrossPromotionTest, DrawsByWeightHoweverLargeAndPagesInCircles) {
    CrossPromotionModel& model = load(R"({"more_games": [{"game_name": "a", "weight": 3e12},
        {"game_name": "never", "weight": 0.004}, {"game_name": "b", "weight": 1e12}]})");
    std::map<std::string, int> draws;
    for (int i = 0; i < 2000; ++i)
        ++draws[model.getPromoGame("more_games", {})];
    EXPECT_NEAR(draws["a"], 1500, 80);
    // Together the two make up all the draws, so the tiny weight of the third game was not rounded
    // up to a share.
    EXPECT_EQ(draws["a"] + draws["b"], 2000);

    // A draw from another slot comes between, so that paging does not start from whichever game
    // the last random draw gave.
    model.getPromoGame("out_of_lives", {});
    std::string pages;
    // The list is a, never, b. A step back from the start wraps to b, a step on wraps to a, then
    // comes never, and two steps back give a and b. Weight plays no part in paging.
    for (const int direction : {-1, 1, 1, -1, -1})
        pages += model.getNextGame("more_games", {}, direction) + " ";
    EXPECT_EQ(pages, "b a never a b ");
}

TEST_F(CrossPromotionTest, ForcedGamesCrowdOutTheOthersAndABadFeedChangesNothing) {
    load(R"({"more_games": [{"game_name": "a", "weight": 9}, {"game_name": "b", "force": true}]})");
    CrossPromotionModel& model = load("{oops");
    // With true as second argument a single game is not enough: the forced b has pushed out a, yet
    // b can still be drawn.
    EXPECT_FALSE(model.hasPromoGames("more_games", true));
    EXPECT_EQ(model.getPromoGame("more_games", {}), "b");
    // Neither feed names this slot, so it still has the games it had before them.
    EXPECT_TRUE(model.hasPromoGames("out_of_lives", true));
}

// The current game is one for all slots: a slot without games goes to the game picked last.
TEST_F(CrossPromotionTest, TheCurrentGamesWebStorePageOpensFromAnySlot) {
    CrossPromotionModel& model = load(R"({"in_game": [],
        "more_games": [{"game_name": "a", "game_mob_android_url": "https://store.example.org/a"}],
        "out_of_lives": [{"game_name": "b", "game_mob_android_url": "file:///etc/passwd"}]})");
    std::vector<std::string> opened;
    services().urlOpener = std::make_shared<UrlOpener>([&opened](const std::string& url) { opened.push_back(url); });
    // The first slot opens the address of a. The empty second slot leaves a current, which opens
    // it again. The third picks b, whose file address never reaches the recorder, hence two
    // entries and not three.
    for (const char* slot : {"more_games", "in_game", "out_of_lives"}) {
        model.getPromoGame(slot, {});
        model.gotoPromoGame(slot);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://store.example.org/a", "https://store.example.org/a"));
}

// Each feed that leaves the overlay with games, its own or an earlier feed's, opens the overlay once the map shows,
// also while the opening of an earlier one still waits; a feed that is not JSON opens nothing.
TEST_F(CrossPromotionTest, EachFeedIsAnnouncedAndEachWithOverlayGamesOpensTheOverlayOnTheMap) {
    int announced = 0;
    Context::dispatcher().on(CrossPromoEvent::CROSS_PROMO_DATA_LOADED, http.get(), [&announced] { ++announced; });
    std::vector<std::string> slots;
    Context::dispatcher().on(OpenPanelEvent::CROSS_PROMOTION_PANEL, http.get(), [&slots](const OpenPanelEvent& event) {
        slots.push_back(event.initObj.get<CrossPromotionData>().slot);
    });
    SetupMap::FIRST_RUN = false;
    // The feeds must come away from the map, or nothing would have to wait.
    ASSERT_NE(Context::screensManager().currentScreenName(), GameApp::MAP_SCREEN);
    load(R"({"overlay": [{"game_name": "a", "weight": 1}]})");
    // This feed has no overlay list, so the overlay keeps game a and opens for this feed too. With
    // a, the kept a and c that makes three openings.
    load(R"({"more_games": [{"game_name": "b", "weight": 1}]})");
    load(R"({"overlay": [{"game_name": "c", "weight": 1}]})");
    load("{oops");
    EXPECT_EQ(announced, 3);
    runtime().step(30);
    EXPECT_THAT(slots, IsEmpty()) << "away from the map";

    changeScreen(GameApp::MAP_SCREEN);
    ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
    ASSERT_TRUE(stepUntil([&slots] { return !slots.empty(); }));
    // The wait above ends at the first opening; these frames let the others follow, and would let
    // a fourth one show.
    runtime().step(60);
    EXPECT_THAT(slots, ElementsAre(CrossPromotionModel::OVERLAY_SLOT, CrossPromotionModel::OVERLAY_SLOT,
                                   CrossPromotionModel::OVERLAY_SLOT));
}

// Two feeds with overlay games that come while the map is away open the panel twice once it is there.
TEST_F(CrossPromotionTest, EachFeedWithOverlayGamesHasAnOpeningOfItsOwn) {
    SetupMap::FIRST_RUN = false;
    int openings = 0;
    Context::dispatcher().on(OpenPanelEvent::CROSS_PROMOTION_PANEL, http.get(), [&openings] { ++openings; });
    ASSERT_NE(Context::screensManager().currentScreenName(), GameApp::MAP_SCREEN);
    load(R"({"overlay": [{"game_name": "a", "weight": 1}]})");
    load(R"({"overlay": [{"game_name": "b", "weight": 1}]})");
    runtime().step(30);
    EXPECT_EQ(openings, 0);
    changeScreen(GameApp::MAP_SCREEN);
    ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
    ASSERT_TRUE(stepUntil([&openings] { return openings == 2; }));
}

// Over a level the panel is built and picks its game as anywhere, but never shows and goes 5 frames later.
TEST_F(CrossPromotionTest, APanelAskedForOverALevelPicksItsGameButNeverShows) {
    CrossPromotionModel& model =
        load(R"({"more_games": [{"game_name": "g", "game_mob_android_url": "https://store.example.org/g"}]})");
    changeScreen(GameApp::GAME_SCREEN, GameStartData{.level = 2});
    ASSERT_TRUE(reachScreen(GameApp::GAME_SCREEN));
    // Panels that the level itself brings up are cleared first, so that the one asked for does not
    // stand behind them.
    Context::popUpManager().closeAllPanels();
    runtime().step(30);
    openPanel(OpenPanelEvent::CROSS_PROMOTION_PANEL, CrossPromotionData{CrossPromotionModel::MORE_GAMES_SLOT});
    const auto panel = [] { return Context::popUpManager().getPanel<CrossPromotionPanel>(); };
    ASSERT_TRUE(panel());
    runtime().step(4);
    ASSERT_TRUE(panel());
    EXPECT_FALSE(panel()->visible);
    runtime().step(1);
    EXPECT_FALSE(panel());

    std::vector<std::string> opened;
    services().urlOpener = std::make_shared<UrlOpener>([&opened](const std::string& url) { opened.push_back(url); });
    // The test never draws a game itself, so the address can only come from the pick made while
    // the unseen panel was built.
    model.gotoPromoGame(CrossPromotionModel::MORE_GAMES_SLOT);
    EXPECT_THAT(opened, testing::ElementsAre("https://store.example.org/g"));
}

TEST_F(CrossPromotionTest, PicturesComeOnlyFromTheWeb) {
    // The server's own feed, whose pictures it serves.
    const std::string feed = launch->server()->url() + "/crossPromo.json";
    // Draws a game into a new, empty picture and waits up to 120 frames for a texture. A false
    // therefore means that none came in that time.
    const auto shows = [](std::string_view slot) {
        const auto picture = make<Image>();
        Context::crossPromotionModel().getPromoGame(slot, picture);
        return stepUntil([&] { return picture->texture() != nullptr; }, 120);
    };
    // Loaded without the helper, which would replace the server's own body.
    Context::crossPromotionModel().loadCrossPromoData(feed);
    runtime().step(3);
    EXPECT_TRUE(shows("more_games"));

    load(R"({"more_games": [{"game_name": "a", "urls": [[{"url": "assets/graphics/promo/honey_hive.png"}]]}]})");
    EXPECT_FALSE(shows("more_games")) << "a path into the game's own files";
}

// A tap on the placeholder of a slot without games still goes to the game picked last, and counts.
TEST_F(CrossPromotionTest, WithoutGamesThePlaceholderGoesToTheCurrentGame) {
    load(
        R"({"more_games": [], "out_of_lives": [{"game_name": "b", "game_mob_android_url": "https://store.example.org/b"}]})")
        .getPromoGame("out_of_lives", {}); // The current game, of another slot.
    std::vector<std::string> opened;
    services().urlOpener = std::make_shared<UrlOpener>([&opened](const std::string& url) { opened.push_back(url); });
    changeScreen(GameApp::MAP_SCREEN);
    ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
    Context::popUpManager().closeAllPanels();
    runtime().step(30);
    openPanel(OpenPanelEvent::CROSS_PROMOTION_PANEL, CrossPromotionData{CrossPromotionModel::MORE_GAMES_SLOT});
    const auto panel = [] { return Context::popUpManager().getPanel<CrossPromotionPanel>(); };
    ASSERT_TRUE(stepUntil([&] { return panel() && panel()->ready; }));
    // The panel gets time to settle, since the tap is aimed at the place where the picture is
    // measured next.
    runtime().step(30);
    const Point middle = panel()->childByName("picture")->boundsIn(nullptr).center();
    Context::stage().touch(TouchPhase::Began, middle);
    Context::stage().touch(TouchPhase::Ended, middle);
    ASSERT_TRUE(stepUntil([&] { return !panel(); }));
    // The tap closes the panel first; the count of the tap reaches the server within these frames.
    runtime().step(120);
    EXPECT_THAT(opened, testing::ElementsAre("https://store.example.org/b"));
    EXPECT_EQ(http->count("xpromo_stats"), 1);
}

} // namespace
} // namespace lumbrook
