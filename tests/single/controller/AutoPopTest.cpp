/*
 * Checks which panels and events open by themselves when the player arrives at a screen, and in
 * what order. The first tests put single rules to AutoPopRules and look at the answer. The others
 * set up the models and the AUTO_POP rules, let an arrival fill the static queue
 * AutoPopController::events and compare the types in it. An open panel holds that queue back, and
 * once the panels are closed its entries are sent. Because the queue and the launch flags are
 * static, the tests on arrivals set them first.
 */
#include "core/managers/ScreensManager.h"
#include "platform/data/Json.h"
#include "platform/net/Network.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/Navigation.h"
#include "single/controller/autopop/Arrival.h"
#include "single/controller/autopop/AutoPopRules.h"
#include "single/events/MapEvent.h"
#include "single/model/GameModel.h"
#include "single/model/KeysModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/TourneyModel.h"
#include "single/model/vos/GameEndData.h"
#include "single/model/vos/ShareData.h"
#include "single/view/GameApp.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

struct AutoPopTest : GameTest {
    void SetUp() override { start(6); }

    bool passes(std::string_view rule, int levelNo = 0, bool fbLoginRequired = false) {
        return rules.showAutoPopupPanel(Value::object({{"offer", json::parse(rule)}}), "offer", levelNo,
                                        fbLoginRequired);
    }

    AutoPopRules rules;
};

TEST_F(AutoPopTest, EachKindOfRuleKeepsItsRhythm) {
    const auto passingGames = [this](std::string_view rule) {
        std::vector<int> games;
        // count is a reference to the model's own counter, so each turn of the loop changes what
        // the rules read.
        for (int& count = Context::gameModel().gameSessionsCounter = 0; count <= 9; ++count) {
            if (passes(rule))
                games.push_back(count);
        }
        return games;
    };
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    // Game 0 does not pass, although 0 is a multiple of 3.
    EXPECT_EQ(passingGames(R"({"showAfterGames": 3})"), (std::vector{3, 6, 9}));
    EXPECT_EQ(passingGames(R"({"showAfterGames": 3, "showFirstAfter": 2})"), (std::vector{2, 5, 8}));
    EXPECT_EQ(passingGames(R"({"showAfterGames": 1, "showAfterMaxLevel": 7})"), std::vector<int>());
    // showAtLaunch limits the rule to the count 0, and showOncePerDay in the next line gives no
    // occasion of its own.
    EXPECT_EQ(passingGames(R"({"showAtLaunch": true, "showAfterGames": 1})"), std::vector{0});
    EXPECT_EQ(passingGames(R"({"showOncePerDay": true})"), std::vector<int>());

    EXPECT_TRUE(passes(R"({"showAfterLevels": [3, 6]})", 6));
    // The list names level 3 too, but the player is at 6, and level 3 does not pass. An empty list
    // is a rule as well: it matches no level, whatever showChance says.
    EXPECT_FALSE(passes(R"({"showAfterLevels": [3, 6]})", 3));
    EXPECT_FALSE(passes(R"({"showAfterLevels": [], "showChance": 1})", 6));
    EXPECT_FALSE(passes(R"({"showAfterLevels": [6], "showChance": -0.5})", 6)); // Only 0 stands for certain.
    // These values count as no list at all, unlike an empty one. showEveryLevels then decides, and
    // without it nothing passes.
    for (const char* unset : {"false", "0", R"("")"}) {
        const std::string rule = fmt::format(R"({{"showAfterLevels": {}, "showEveryLevels": 3}})", unset);
        EXPECT_TRUE(passes(rule, 6)) << unset;
        EXPECT_FALSE(passes(fmt::format(R"({{"showAfterLevels": {}}})", unset), 6)) << unset;
    }
    EXPECT_TRUE(passes(R"({"showEveryLevels": 3})", 6));
    EXPECT_FALSE(passes(R"({"showEveryLevels": 4})", 6));

    EXPECT_TRUE(passes(R"({"showChance": 1})"));
    EXPECT_FALSE(passes(R"({"showChance": 1})", 0, true)); // A guest has no social login.
    services().network->setCondition(Network::Condition::Down);
    EXPECT_FALSE(passes(R"({"showChance": 1})"));
}

TEST_F(AutoPopTest, ADailyRuleWaitsMoreThanADayAndIsStored) {
    constexpr const char* DAILY = R"({"showChance": 1, "showOncePerDay": true})";
    EXPECT_TRUE(passes(DAILY));
    EXPECT_TRUE(usersFile()->userData()["autoPopTimeStamps"]["offer"]);
    // Exactly one day, 86,400,000 ms, is not enough; one millisecond more is. The refused try in
    // between must not renew the time stamp, or the last check would fail.
    runtime().clock().skip(86'400'000);
    EXPECT_FALSE(passes(DAILY));
    runtime().clock().skip(1);
    EXPECT_TRUE(passes(DAILY));
}

TEST_F(AutoPopTest, TheMapNeverShowsAStoreBanner) {
    changeScreen(GameApp::MAP_SCREEN);
    ASSERT_TRUE(reachScreen(GameApp::MAP_SCREEN));
    EXPECT_FALSE(AutoPopController::showMobileBanners());
}

TEST_F(AutoPopTest, AZoneUnlockQueuesItsPanelsInOrderBehindAnOpenOne) {
    Value config = Context::config();
    config.set("ZONE_UNLOCK_LEVELS", Value::list({2, 6}));
    Context::registerConfig(config);
    AutoPopController::AUTO_POP = json::parse(R"({"rateGame": {"showAfterLevels": [6]}})");
    AutoPopController::clearJustLaunched();
    Context::userModel().setJustBeatLevel(6);
    // The open alert holds the queue back, so that all entries can still be read after 60 steps.
    openAlert(OpenAlertEvent::OFFLINE_ALERT);

    AutoPopController::registerGameEndData({.levelNo = 6, .ending = std::string(GameModel::END_SUCCESS)});
    AutoPopController::showAutoPopElements();
    runtime().step(60);

    std::vector<std::string_view> queued;
    for (const auto& event : AutoPopController::events)
        queued.push_back(event.type);
    EXPECT_THAT(queued, testing::ElementsAre("levelEndPanel", "ratePanel", "fixLevelEvent", "sharePanel",
                                             "campUpgradePanel", "triggerTutorial", "TourneyEvent:onMap"));
    // Level 6 is the second entry of ZONE_UNLOCK_LEVELS, hence zone 2.
    EXPECT_EQ(AutoPopController::events.at(3).initObj.get<ShareData>().zone, 2);

    bool wasSent = false;
    Context::dispatcher().on(MapEvent::FIX_LEVEL, http.get(), [&wasSent] { wasSent = true; });
    // Leaves the fixLevelEvent alone in the queue. It is sent as the map event once the alert is
    // closed and the game steps on.
    AutoPopController::events = {AutoPopController::events.at(2)};
    Context::popUpManager().closeAllPanels();
    runtime().step(6);
    EXPECT_TRUE(wasSent);
}

/// One arrival (or two) at the start screen, which is neither the map nor a treasure screen, with no server rules
/// unless a case gives some, and the launch period over unless a case keeps it.
struct ArrivalCase {
    const char* name;
    // Runs after the test has emptied the rules and ended the launch period, so a case can bring
    // either back.
    std::function<void()> setUp;
    std::optional<GameEndData> record;
    // The whole queue after all arrivals, since a second one adds to what the first left.
    std::vector<std::string_view> queued;
    int arrivals = 1;
};

GameEndData won(int levelNo) {
    return {.levelNo = levelNo, .ending = std::string(GameModel::END_SUCCESS)};
}

// Starts from the current configuration, so that the other keys keep their values.
void configure(std::string_view key, Value value) {
    Value config = Context::config();
    config.set(key, std::move(value));
    Context::registerConfig(config);
}

// The lowest level is set to 6, the level that the cases win, so it just passes. A repeated win
// shows the panel for a move from 6 to 5 but not from 7 to 6.
void ranks(int previous, int current) {
    configure("TOP_PASSED_PANEL_MIN_LEVEL", 6);
    Context::userModel().user()->previousRank = previous;
    Context::userModel().user()->currentRank = current;
}

void leaderboard(std::string_view rule) {
    configure("SHOW_TOURNEY_LEADERBOARD", json::parse(rule));
    Context::tourneyModel().manualDisable = false;
    configure("TOURNEY", json::parse(R"({"enabled": true, "minLevel": 1})"));
    Context::tourneyModel().loadData(Value::object({{"cooldownTimer", 100000}, {"nextCooldownTimer", 1}}));
    // A failed ASSERT leaves just this function, and the caller goes on. The failure is still
    // recorded and explains a missing tourneyPanel.
    ASSERT_TRUE(Context::tourneyModel().isFeatureEnabled());
}

// The table is built before a game exists, so whatever touches Context stands in a lambda that the
// test calls later. The names become parts of test names and must be unique, with letters and
// digits only.
const ArrivalCase ARRIVALS[] = {
    {"NothingPlayed", [] {}, std::nullopt, {"triggerTutorial"}},
    {"AfterALevel", [] {}, won(6), {"levelEndPanel", "fixLevelEvent", "triggerTutorial", "TourneyEvent:onMap"}},
    {"LaunchOffersComeOnce",
     [] {
         // Brings back the launch period that the test has just ended. The second arrival then
         // adds nothing but its triggerTutorial.
         AutoPopController::launchTimeFlags.emplace();
         SetupMap::UPDATE_REWARD = true;
     },
     std::nullopt,
     {"updatePanel", "progressiveSaleEnable", "dailyQuestPanel", "triggerTutorial", "triggerTutorial"},
     2},
    {"FirstRunMarksTheProgressiveSaleUnsent",
     [] {
         AutoPopController::launchTimeFlags.emplace();
         // In a first run progressiveSaleEnable is queued neither at the first arrival nor at the
         // second.
         SetupMap::FIRST_RUN = true;
     },
     std::nullopt,
     {"dailyQuestPanel", "triggerTutorial", "triggerTutorial"},
     2},
    {"DailyQuestLevel",
     [] { Context::gameModel().questType = GameModel::QUEST_DAILY; },
     GameEndData{.levelNo = 6, .isQuest = true},
     {"dailyQuestEndPanel", "fixLevelEvent", "triggerTutorial", "TourneyEvent:onMap"}},
    {"QuestLevelOfNoKnownType",
     [] { Context::gameModel().questType = 0; },
     GameEndData{.levelNo = 6, .isQuest = true},
     {"fixLevelEvent", "triggerTutorial", "TourneyEvent:onMap"}},
    {"TopPassedOnARepeatWin",
     [] { ranks(6, 5); },
     won(6),
     {"topPassedPanel", "levelEndPanel", "fixLevelEvent", "triggerTutorial", "TourneyEvent:onMap"}},
    {"NoTopPassedBelowTheFifthPlace",
     [] { ranks(7, 6); },
     won(6),
     {"levelEndPanel", "fixLevelEvent", "triggerTutorial", "TourneyEvent:onMap"}},
    {"NoTopPassedWithoutAGain",
     [] { ranks(3, 3); },
     won(6),
     {"levelEndPanel", "fixLevelEvent", "triggerTutorial", "TourneyEvent:onMap"}},
    {"NoTopPassedBelowTheLowestLevel",
     [] {
         ranks(6, 5);
         // Has to follow ranks(), which sets this key to 6 itself. With 7, the win of level 6
         // falls just short.
         configure("TOP_PASSED_PANEL_MIN_LEVEL", 7);
     },
     won(6),
     {"levelEndPanel", "fixLevelEvent", "triggerTutorial", "TourneyEvent:onMap"}},
    {"AFirstWinTopsOnlyAtTheTop",
     [] {
         // Going from 3 to 1 would be enough for a repeated win. setJustBeatLevel() makes it a
         // first win, which needs rank 0, as the next case shows.
         ranks(3, 1);
         Context::userModel().setJustBeatLevel(6);
     },
     won(6),
     {"levelEndPanel", "fixLevelEvent", "triggerTutorial", "TourneyEvent:onMap"}},
    {"AFirstWinAtTheTop",
     [] {
         ranks(3, 0);
         Context::userModel().setJustBeatLevel(6);
     },
     won(6),
     {"topPassedPanel", "levelEndPanel", "fixLevelEvent", "triggerTutorial", "TourneyEvent:onMap"}},
    {"CoinsAndRating",
     [] {
         AutoPopController::AUTO_POP =
             json::parse(R"({"coinsPanel": {"showChance": 1}, "rateGame": {"showAfterLevels": [6]}})");
     },
     won(6),
     {"levelEndPanel", "addCurrencyPanel", "ratePanel", "fixLevelEvent", "triggerTutorial", "TourneyEvent:onMap"}},
    {"NoCoinsInAFirstRun",
     [] {
         AutoPopController::AUTO_POP = json::parse(R"({"coinsPanel": {"showChance": 1}})");
         // A chance of 1 would bring the coins panel; the first run alone holds it back.
         SetupMap::FIRST_RUN = true;
     },
     std::nullopt,
     {"triggerTutorial"}},
    {"RatingOnlyForTheLevelsItNames",
     [] { AutoPopController::AUTO_POP = json::parse(R"({"rateGame": {"showAfterLevels": [5]}})"); },
     won(6),
     {"levelEndPanel", "fixLevelEvent", "triggerTutorial", "TourneyEvent:onMap"}},
    {"LeaderboardAfterALevel",
     [] { leaderboard(R"({"showAfterGames": 1, "showChance": 1})"); },
     won(6),
     {"levelEndPanel", "fixLevelEvent", "tourneyPanel", "triggerTutorial", "TourneyEvent:onMap"}},
    {"LeaderboardEverySecondLevel",
     [] { leaderboard(R"({"showAfterGames": 2, "showChance": 1})"); },
     won(6),
     {"levelEndPanel", "fixLevelEvent", "triggerTutorial", "TourneyEvent:onMap", "levelEndPanel", "fixLevelEvent",
      "tourneyPanel", "triggerTutorial", "TourneyEvent:onMap"},
     2},
    {"NoLeaderboardWithoutItsNumberOfLevels",
     [] { leaderboard(R"({"showChance": 1})"); },
     won(6),
     {"levelEndPanel", "fixLevelEvent", "triggerTutorial", "TourneyEvent:onMap"}},
    {"NoLeaderboardWithoutAnArrivalFromALevel",
     [] { leaderboard(R"({"showAfterGames": 1, "showChance": 1})"); },
     std::nullopt,
     {"triggerTutorial"}},
    {"KeysPrize",
     [] {
         configure("KEYS", json::parse(R"({"enabled": true, "minLevel": 1, "keysToCollect": [2]})"));
         Context::keysModel().loadData(Value::object());
         // Sets the prize directly instead of collecting the 2 keys.
         Context::keysModel().setPrizeWaiting(true);
     },
     std::nullopt,
     {"keysPanel", "triggerTutorial"}},
};

struct AutoPopArrivalTest : AutoPopTest, testing::WithParamInterface<ArrivalCase> {};

TEST_P(AutoPopArrivalTest, QueuesItsStepsInOrder) {
    AutoPopController::AUTO_POP = Value::object();
    AutoPopController::clearJustLaunched();
    // Comes after the two resets, because some cases set AUTO_POP or the launch flags themselves.
    GetParam().setUp();
    for (int i = 0; i < GetParam().arrivals; ++i)
        Arrival(GetParam().record).queueEvents();
    std::vector<std::string_view> queued;
    for (const auto& event : AutoPopController::events)
        queued.push_back(event.type);
    EXPECT_EQ(queued, GetParam().queued);
    // An arrival uses up the quest type, so that it cannot colour the next level.
    EXPECT_EQ(Context::gameModel().questType, 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, AutoPopArrivalTest, testing::ValuesIn(ARRIVALS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoPopTest, AHuntLevelEndsOnTheHuntScreenWithItsLeaderboardButNothingOfTheMap) {
    changeScreen(GameApp::TREASURE_HUNT_SCREEN);
    ASSERT_TRUE(reachScreen(GameApp::TREASURE_HUNT_SCREEN));
    AutoPopController::AUTO_POP = Value::object();
    AutoPopController::clearJustLaunched();
    // Drops whatever reaching the hunt screen has queued, so that the list below holds this
    // arrival alone.
    AutoPopController::events.clear();
    leaderboard(R"({"showAfterGames": 1, "showChance": 1})");
    // A rise from 6 to 0 would queue the topPassedPanel for an ordinary level. Here it must stay
    // away, as must fixLevelEvent and triggerTutorial.
    ranks(6, 0);
    Context::gameModel().questType = GameModel::QUEST_TREASURE_HUNT;

    GameEndData record = won(6);
    record.isQuest = true;
    Arrival(record).queueEvents();
    std::vector<std::string_view> queued;
    for (const auto& event : AutoPopController::events)
        queued.push_back(event.type);
    EXPECT_THAT(queued, testing::ElementsAre("levelEndPanel", "tourneyPanel", "TourneyEvent:onMap"));
    const auto& ended = AutoPopController::events.front().initObj.get<GameEndData>();
    // The record was made without a quest type. The arrival copies it from the model before
    // setting the model's back to 0.
    EXPECT_EQ(ended.questType, GameModel::QUEST_TREASURE_HUNT);
    EXPECT_TRUE(ended.isQuest);
    EXPECT_EQ(Context::gameModel().questType, 0);
}

} // namespace
} // namespace lumbrook
