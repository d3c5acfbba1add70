/*
 * Plays three timed map features, a hunt, a climb and level chests, and checks what they report to
 * the server, show on the screen and tell when their time is up. A test usually feeds a model a
 * server record through loadData, then plays a level through AttemptReport or through
 * registerQuestAttempt and saveQuestProgress. The results are read from the calls that takeCalls
 * hands over and from the events gathered in heard. The fixture first wins 20 levels, and the
 * chest numbers in the tests are counted from there. Models, panels and the pop-up queue are
 * reached through Context and static members, so tests clear them before waiting on the clock.
 */
#include "core/managers/AssetsManager.h"
#include "core/managers/LayersManager.h"
#include "core/ui/Button.h"
#include "core/utils/AlignUtil.h"
#include "platform/display/TextField.h"
#include "platform/net/Network.h"
#include "single/account/AccountTest.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/Navigation.h"
#include "single/events/OpenAlertEvent.h"
#include "single/events/OpenPanelEvent.h"
#include "single/events/TreasureClimbEvent.h"
#include "single/model/GameModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/levels/AttemptReport.h"
#include "single/model/quests/ChestsModel.h"
#include "single/model/quests/TreasureClimbModel.h"
#include "single/model/quests/TreasureHuntModel.h"
#include "single/model/vos/GameEndData.h"
#include "single/view/GameApp.h"
#include "single/view/components/map/Map3.h"
#include "single/view/components/quests/ChestsBarricade.h"

namespace lumbrook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Each "levels" is a distance from the gate, not a level number: a gate at 20 puts the chests on
// 21, 23 and 25, and one at 17 on 18, 20 and 22. The cooldownTimer is the length of a run in
// seconds while the server has named none.
constexpr const char* CHESTS = R"({"enabled": true, "minLevel": 3, "cooldownTimer": 600,
    "chests": [{"levels": 1, "reward": [{"coins": 100}]},
               {"levels": 3, "reward": [{"coins": 200}, {"rocket": 1}]},
               {"levels": 5, "reward": [{"fairy": 1}]}]})";

/// The hunt, the climb and the chests, with the test as their server.
class TreasuresTest : public AccountTest {
protected:
    // The configuration stands before the levels are won. The calls that winning them produced are
    // then thrown away, so that a test which compares the whole list of calls sees only those it
    // caused itself.
    TreasuresTest() {
        configure("CHESTS", CHESTS);
        SetupMap::FIRST_SESSION = false;
        winLevels(20);
        takeCalls();
        listenFor(OpenAlertEvent::QUEST_OVER_ALERT);
    }

    // Wins the levels from 1 up to the given one. The score call names no level, so the current
    // level has to be set before it in each round.
    static void winLevels(int last) {
        for (int levelNo = 1; levelNo <= last; ++levelNo) {
            user().setCurrentLevel(levelNo);
            user().saveUserScore(1000, 3, 0, false, true);
        }
    }

    static ChestsModel& chests() { return Context::chestsModel(); }
    static TreasureHuntModel& hunt() { return Context::treasureHuntModel(); }
    static TreasureClimbModel& climb() { return Context::treasureClimbModel(); }

    /// A run that the server says may start now.
    static Value newRun() { return json::parse(R"({"cooldownTimer": 0, "nextCooldownTimer": 0})"); }

    // Plays one level through the report, as the map would: begin ties the attempt to a quest if
    // the level belongs to one, and finish settles it. The frames after it give the consequences
    // time to run before the caller looks.
    static void winMapLevel(int levelNo) {
        AttemptReport::begin(levelNo, false, 0);
        AttemptReport::finish(
            GameEndData{.levelNo = levelNo, .score = 5000, .stars = 2, .ending = std::string(GameModel::END_SUCCESS)},
            false);
        runtime().step(10);
    }

    // Uses the calls up: takeCalls empties the list, so a second question about the same calls
    // would find nothing. The comparison is with the start of the call, which lets a test ignore
    // the arguments that follow the name.
    bool hasCall(std::string_view endpoint) {
        return std::ranges::any_of(takeCalls(), [&](const std::string& call) { return call.starts_with(endpoint); });
    }
};

/// The hunt's and the climb's pools hold levels of the game data, enough for any run, and every player finds a band
/// whose rows can draw. The lowest band draws only levels that a player who qualifies has already met.
TEST_F(TreasuresTest, TheConfiguredRunsCanAlwaysBeDrawn) {
    const int lastLevel = Context::levelsModel().maxLevel();
    // The numbers are the steps of a run, 10 for the hunt and 5 for the climb. A pool with at
    // least as many levels as the run has steps can fill all of them without a repeat, even if
    // every step draws from that one pool.
    for (const auto& [key, steps] : {std::pair{"TREASURE_HUNT", 10}, std::pair{"TREASURE_CLIMB", 5}}) {
        SCOPED_TRACE(key);
        const Value& quest = Context::config()[key];
        for (const char* pool : {"easy", "medium", "hard"}) {
            EXPECT_GE(quest["levelPool"][pool].size(), static_cast<std::size_t>(steps)) << pool;
            for (const Value& level : quest["levelPool"][pool].items())
                EXPECT_TRUE(Context::levelsModel().getLevel(level.toInt())) << pool << " " << level.toInt();
        }
        // Every level a player can stand on is tried, because a gap between two bands would show
        // only for the players inside it. Both ends of a range belong to the band.
        for (int player = 1; player <= lastLevel; ++player) {
            const auto band = std::ranges::find_if(quest["difficultyProbability"].items(), [&](const Value& each) {
                return each["range"][0].toInt() <= player && player <= each["range"][1].toInt();
            });
            ASSERT_NE(band, quest["difficultyProbability"].items().end()) << "no band for " << player;
            // A row holds one number for each of the three pools, and a row of three noughts would
            // leave its step nothing to draw from. The rows are named from 1, l_1 up to l_10 for
            // the hunt.
            for (int step = 1; step <= steps; ++step) {
                const Value& row = (*band)[fmt::format("l_{}", step)];
                EXPECT_GT(row[0].toInt() + row[1].toInt() + row[2].toInt(), 0) << player << " step " << step;
            }
        }
        // With the second and third numbers at nought, the lowest band is left with the easy pool
        // alone, and that pool must lie wholly below the level at which the quest opens.
        const Value& lowest = quest["difficultyProbability"][0];
        for (int step = 1; step <= steps; ++step)
            EXPECT_EQ(lowest[fmt::format("l_{}", step)][1].toInt() + lowest[fmt::format("l_{}", step)][2].toInt(), 0);
        for (const Value& level : quest["levelPool"]["easy"].items())
            EXPECT_LT(level.toInt(), quest["minLevel"].toInt());
    }
}

TEST_F(TreasuresTest, ChestsStandBeyondTheGateAndNotPastTheLastLevel) {
    // Both timers at 0 mean that no run is going and none has to be waited for, so loading the
    // record starts one at once. Its gate is the last level won, 20, which is also the id in the
    // startChests call.
    chests().loadData(newRun());
    ASSERT_TRUE(chests().currentGate());
    const ChestsModel::Gate& gate = *chests().currentGate();
    EXPECT_THAT((std::array{gate.level_1, gate.level_2, gate.level_3}), ElementsAre(21, 23, 25));
    EXPECT_EQ(chests().getCurrentQuestLevel(), 21);
    EXPECT_FALSE(chests().introDisplayed());
    EXPECT_THAT(takeCalls(), ElementsAre(R"(startChests{"id":20})"));

    const int lastLevel = Context::levelsModel().maxLevel();
    // The last chest stands 5 levels beyond the gate. From lastLevel - 4 it would fall on
    // lastLevel + 1, which does not exist, while from lastLevel - 5 it falls exactly on the last
    // level.
    EXPECT_FALSE(chests().makeGate(lastLevel - 4));
    EXPECT_TRUE(chests().makeGate(lastLevel - 5));

    // A due run with no room beyond the player's level stays off, even where the record names an old gate that fits.
    configure("CHESTS", fmt::format(R"({{"enabled": true, "minLevel": 3, "chests": [{{"levels": 1, "reward": []}},
        {{"levels": 2, "reward": []}}, {{"levels": {}, "reward": []}}]}})",
                                    lastLevel - 18));
    // The farthest chest is now lastLevel - 18 levels away. From the player's level 20 that is
    // lastLevel + 2, out of reach, but from the record's gate at 17 it is lastLevel - 1 and would
    // fit.
    chests().loadData(json::parse(R"({"cooldownTimer": 0, "nextCooldownTimer": 0, "id": 17, "currentQuest": 1})"));
    EXPECT_FALSE(chests().currentGate());
    EXPECT_FALSE(chests().isFeatureEnabled());
    EXPECT_THAT(takeCalls(), IsEmpty());
}

// The server's duration takes the configured length's place for good; one that gives no time leaves the default.
TEST_F(TreasuresTest, AChestRunLastsTheLengthTheServerLastNamed) {
    // The cases depend on their order, since the model carries the length from one to the next.
    // The second names half a day, 0.5 * 86400 = 43200 seconds, and the third names nothing yet
    // still gets 43200 instead of the configured 600.
    const std::pair<const char*, int> cases[] = {
        {"", 600},
        {R"(, "duration": 0.5)", 43200},
        {"", 43200},
        {R"(, "duration": 0)", ChestsModel::DEFAULT_RUN_SECONDS},
    };
    for (const auto& [duration, length] : cases) {
        // The duration is spliced in as raw text just before the closing brace, which is why the
        // texts that are not empty begin with a comma. No time passes between loading and reading,
        // so the length can be compared exactly.
        chests().loadData(json::parse(fmt::format(R"({{"cooldownTimer": 0, "nextCooldownTimer": 0{}}})", duration)));
        EXPECT_EQ(chests().timeLeft(), length) << duration;
    }
}

TEST_F(TreasuresTest, ChestsPassedElsewhereAreReportedUnpaid) {
    // The record's numbers may come as numeric texts.
    chests().loadData(
        json::parse(R"({"id": "17", "currentQuest": "1", "cooldownTimer": 500, "nextCooldownTimer": 90})"));
    // Levels 18 and 20 are won already; 22 is not.
    EXPECT_THAT(takeCalls(), ElementsAre(R"(completeChests{"chestId":1,"endChest":false,"rewards":{}})",
                                         R"(completeChests{"chestId":2,"endChest":false,"rewards":{}})"));
    // Quests count from 1, so two reported chests move the record from 1 to 3. The third chest
    // stands at 17 + 5 = 22, beyond the 20 levels won, and there the catching up stops.
    EXPECT_EQ(chests().currentQuest(), 3);
    EXPECT_EQ(chests().getCurrentQuestLevel(), 22);
}

TEST_F(TreasuresTest, AChestLevelEndedOfflineLeavesNoChestForTheNextLevelToOpen) {
    chests().loadData(newRun());
    takeCalls();
    // Level 21 is the first chest's level for a gate at 20, so beginning it marks the quest as
    // being played. Without this check the later one, that the mark is gone, would prove nothing.
    AttemptReport::begin(21, false, 0);
    ASSERT_TRUE(chests().isQuestActive());

    services().network->setCondition(Network::Condition::Down);
    winMapLevel(21);
    EXPECT_FALSE(chests().isQuestActive());

    services().network->setCondition(Network::Condition::Up);
    runtime().step(2);
    // Level 22 lies between the chests at 21 and 23. Winning it could complete a chest only if the
    // mark of the attempt that ended offline were still set.
    winMapLevel(22);
    EXPECT_FALSE(hasCall("completeChests"));
    EXPECT_EQ(chests().currentQuest(), 1);
}

TEST_F(TreasuresTest, TheAwardPlaysWithoutTheMapItWasBuiltOnAndDoesNotKeepThatMap) {
    Context::assetsManager().loadAssets(AssetsMap::getMapAssets(30));
    runtime().step(30);
    chests().loadData(newRun());
    // The inner block drops the test's own reference to the map. If the weak one has not expired
    // after that, something else, such as the chests model that built its children there, still
    // holds the map.
    Weak<Map3> gone;
    {
        const auto map = make<Map3>();
        chests().createChildren(*map);
        chests().updateChestLevels(); // The zone has no buttons: every chest level is absent.
        gone = map;
        map->dispose();
    }
    runtime().step(2);
    EXPECT_TRUE(gone.expired());

    // The order follows a real win: the attempt is registered, its progress is saved, and the
    // prize is awarded last. Awarding ends the attempt and puts the award on the top layer, so it
    // needs no map to play on.
    chests().registerQuestAttempt();
    chests().saveQuestProgress();
    chests().awardPrize();
    EXPECT_FALSE(chests().isQuestActive());
    const auto top = Context::layersManager().getLayer(LayersManager::TOP_LAYER);
    EXPECT_TRUE(top->childByName("chestAward"));

    // The time-up waits for no award: it is told on the map once no panel is open and no chest level is in play.
    changeScreen(GameApp::MAP_SCREEN);
    // With the intro marked as shown and the queue emptied, nothing else should open a panel over
    // the map and hold the time-up back. The run lasts 600 seconds, so waiting 601 carries it just
    // past its end.
    chests().setIntroDisplayed(true);
    AutoPopController::events.clear();
    wait(601);
    ASSERT_TRUE(top->childByName("chestAward"));
    EXPECT_THAT(heard, ElementsAre("questOverAlert"));
    chests().endFeature();
}

TEST_F(TreasuresTest, AnOpenedChestLetsItsRewardsOutBelowTheLightAndTheClaimPaysThem) {
    Context::assetsManager().loadAssets(AssetsMap::getMapAssets(30));
    runtime().step(30);
    chests().loadData(newRun());
    chests().registerQuestAttempt();
    chests().saveQuestProgress();
    const RewardList rewards = chests().currentReward().reward;
    chests().awardPrize();
    const auto top = Context::layersManager().getLayer(LayersManager::TOP_LAYER);
    const auto award = as<Sprite>(top->childByName("chestAward"));
    ASSERT_TRUE(award);
    // The claim button comes some time after the award itself, and the frames stepped after it let
    // the movement finish. The positions below are those of rest and would differ while things
    // still move.
    ASSERT_TRUE(stepUntil([&] { return award->childByName("claimButton") != nullptr; }));
    runtime().step(45);
    const Point center = AlignUtil::screenCenter();
    const auto button = award->childByName("claimButton");
    const auto shown = as<Sprite>(award->childByName("rewardsContainer"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->children().size(), rewards.size());
    EXPECT_DOUBLE_EQ(button->y, center.y + 380);
    EXPECT_DOUBLE_EQ(shown->scaleX, 1.2);
    EXPECT_DOUBLE_EQ(shown->pivotY, shown->localBounds().bottom());
    // 400 below where the light started, or 200 below the middle without it; then lifted by 20 and dropped by 200.
    const auto light = award->childByName("treasureWon");
    // Without the light this is center.y + 200 + 180 = center.y + 380, level with the claim
    // button. The container's pivot lies at the bottom of its contents, so y tells where their
    // lower edge stands.
    EXPECT_DOUBLE_EQ(shown->y, (light ? light->y - 200 + 400 : center.y + 200) + 180);

    // The same rewards are first claimed directly to learn what they are worth to this player, and
    // then once more by the button. If they are worth 100 coins, the balance has to grow by 200 in
    // all.
    const int coins = Context::userModel().coins();
    QuestRewards::claimCoins(rewards);
    const int paid = Context::userModel().coins() - coins;
    as<Button>(button)->action();
    EXPECT_EQ(Context::userModel().coins(), coins + 2 * paid);
    EXPECT_FALSE(top->childByName("chestAward"));
    chests().endFeature();
}

TEST_F(TreasuresTest, TheBarricadeShowsTheTimeLeftBeforeTheClockTicks) {
    chests().loadData(newRun());
    ASSERT_GT(chests().timeLeft(), 0);
    // No frame is stepped between making the barricade and reading its text, so the text has to be
    // filled in while it is built and cannot come from a later tick.
    const auto barricade = make<ChestsBarricade>();
    const auto date = as<TextField>(barricade->childByName("date"));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->text(), chests().getTimeLeft());
    barricade->dispose();
}

// After a won chest level the chest opens 10 frames after a check finds no panel open, the checks coming every 10
// frames from the level end panel's closing on. Neither the screen nor the pop-ups still queued hold it back, and the
// queue goes on while it plays.
TEST_F(TreasuresTest, AWonChestOpensOnceNoPanelIsOpen) {
    Context::assetsManager().loadAssets(AssetsMap::getMapAssets(30));
    runtime().step(30);
    chests().loadData(newRun());
    chests().registerQuestAttempt();
    chests().saveQuestProgress();
    changeScreen(GameApp::CAMP_SCREEN);
    runtime().step(120);
    openPanel(OpenPanelEvent::LEVEL_END_PANEL,
              GameEndData{.levelNo = chests().getCurrentQuestLevel(), .ending = std::string(GameModel::END_SUCCESS)});
    openPanel(OpenPanelEvent::LIKE_PANEL);
    runtime().step(60);
    // This pop-up stays in the queue, not opened, until executePendingEvents runs further down. It
    // stands for the waiting pop-ups that must not delay the chest.
    AutoPopController::events.push_back({"likePanel", {}, [] { openPanel(OpenPanelEvent::LIKE_PANEL); }});

    // Finds an open panel by its id and gives null if there is none, so the test can both ask
    // whether a panel is open and close it.
    const auto panel = [](std::string_view id) {
        const auto& panels = Context::popUpManager().panels();
        const auto found = std::ranges::find(panels, id, &Panel::id);
        return found != panels.end() ? *found : nullptr;
    };
    ASSERT_TRUE(panel("levelEndPanel") && panel("likePanel"));
    panel("levelEndPanel")->close();
    // The checks 10 to 90 frames after the closing all find the second panel still open. That one
    // closes at frame 95, the check at 100 finds the way clear and the chest opens at 110, which
    // makes 15 frames from here.
    runtime().step(95);
    EXPECT_TRUE(chests().isQuestActive()) << "under the panel still open";
    panel("likePanel")->close();
    int waited = 0;
    for (; chests().isQuestActive() && waited < 100; ++waited)
        runtime().step();
    EXPECT_EQ(waited, 15) << "found clear by the check 100 frames after the closing, opened 10 frames later";
    ASSERT_TRUE(chests().isAwarding());

    AutoPopController::executePendingEvents();
    runtime().step(60);
    EXPECT_EQ(Context::popUpManager().panelsNo(), 1);
    EXPECT_TRUE(chests().isAwarding());
    AutoPopController::events.clear();
    chests().endFeature();
}

TEST_F(TreasuresTest, AHuntRunsOnTheMapOfItsSeedAndPaysAtItsLastStep) {
    winLevels(Context::config()["TREASURE_HUNT"]["minLevel"].toInt());
    takeCalls();
    // The seed decides the map, here the third. The record begins at step 9 of 10, so the two wins
    // that follow cover both an ordinary step and the one that ends the hunt.
    hunt().loadData(json::parse(
        R"({"seed": 30420020, "currentQuest": 9, "cooldownTimer": 900, "nextCooldownTimer": 0, "questHistory": []})"));
    EXPECT_EQ(hunt().mapId(), 3);
    ASSERT_EQ(hunt().levels().size(), 10u);

    hunt().registerQuestAttempt();
    hunt().saveQuestProgress();
    hunt().registerQuestAttempt();
    hunt().saveQuestProgress();
    EXPECT_THAT(takeCalls(),
                ElementsAre(R"(completeTreasureHunt{"endTreasureHunt":false,"questId":9,"rewards":{}})",
                            AllOf(HasSubstr(R"("endTreasureHunt":true,"questId":10)"), HasSubstr(R"("coins":500)"))));
    // The step moves one past the last, to 11, and the hunt switches itself off although 900
    // seconds of its run were left.
    EXPECT_EQ(hunt().currentQuest(), 11);
    EXPECT_FALSE(hunt().isFeatureEnabled());
}

// What holds the time-up back is the finished mark that the last level's panel sets, not the step alone.
TEST_F(TreasuresTest, AHuntMarkedFinishedTellsNoTimeUp) {
    winLevels(Context::config()["TREASURE_HUNT"]["minLevel"].toInt());
    // The time-up is told on the map with no panel open. All of that is arranged first, so that
    // the silence below can come only from the finished mark.
    changeScreen(GameApp::MAP_SCREEN);
    runtime().step(120);
    AutoPopController::events.clear();
    Context::popUpManager().closeAllPanels();
    runtime().step(30);
    ASSERT_EQ(Context::popUpManager().panelsNo(), 0);
    const Value run = json::parse(
        R"({"seed": 10420020, "currentQuest": 10, "cooldownTimer": 5, "nextCooldownTimer": 0, "questHistory": []})");

    hunt().loadData(run);
    hunt().registerQuestAttempt();
    hunt().saveQuestProgress();
    // The attempt is ended by hand because a level still in play would also hold the time-up back
    // and hide the effect of the mark.
    hunt().setQuestActive(false);
    hunt().setFeatureFinished(true);
    wait(10);
    wait(1);
    EXPECT_THAT(heard, IsEmpty());

    // Past its last step but not marked, the run does end.
    hunt().setFeatureFinished(false);
    hunt().loadData(json::parse(
        R"({"seed": 10420020, "currentQuest": 11, "cooldownTimer": 5, "nextCooldownTimer": 0, "questHistory": []})"));
    wait(10);
    wait(1);
    EXPECT_THAT(heard, ElementsAre("questOverAlert"));
    EXPECT_TRUE(hunt().manualDisable);
    EXPECT_EQ(hunt().cooldown(), -1);
}

TEST_F(TreasuresTest, TheClimbsTimeUpWaitsForItsLevelAndItsScreenAndLeavesTheSwitchToIt) {
    listenFor(TreasureClimbEvent::ON_TIME_UP);
    // The run's end is gone by the time the climb tells of it.
    int cooldownHeard = 0;
    // The cooldown is read inside the handler, as a listener would find it at that moment. The
    // variable begins at 0, so a handler that was never called cannot pass for the expected -1.
    Context::dispatcher().on(TreasureClimbEvent::ON_TIME_UP, &climb(),
                             [&cooldownHeard] { cooldownHeard = climb().cooldown(); });
    changeScreen(GameApp::CAMP_SCREEN);
    runtime().step(120);
    climb().loadData(json::parse(R"({"seed": 10420020, "currentQuest": 2, "cooldownTimer": 5, "nextCooldownTimer": 0,
        "activeFlag": true, "questHistory": []})"));
    climb().registerQuestAttempt();
    wait(10);
    wait(1);
    EXPECT_THAT(heard, IsEmpty()); // Neither while its level is played, nor away from the map.

    // One obstacle is removed at a time: the level is over now, but the player is still in the
    // camp, and the screen alone must be enough to keep the event back.
    climb().setQuestActive(false);
    wait(1);
    EXPECT_THAT(heard, IsEmpty());

    changeScreen(GameApp::MAP_SCREEN);
    runtime().step(120);
    AutoPopController::events.clear();
    Context::popUpManager().closeAllPanels();
    runtime().step(30);
    wait(1);
    // The climb's own event comes before the general alert. Unlike the hunt, the climb does not
    // set manualDisable when its time is up.
    EXPECT_THAT(heard, ElementsAre("TreasureClimbEvent:onTimeUp", "questOverAlert"));
    EXPECT_EQ(cooldownHeard, -1);
    EXPECT_FALSE(climb().manualDisable);
    // The handler holds a reference to a local variable, so it has to be taken off, under the same
    // owner it was added with, before the test returns.
    Context::dispatcher().off(TreasureClimbEvent::ON_TIME_UP, &climb());
}

TEST_F(TreasuresTest, AClimbLevelLeftUnfinishedCountsAsLost) {
    climb().loadData(json::parse(R"({"seed": 10420020, "currentQuest": 4, "cooldownTimer": 900,
        "nextCooldownTimer": 0, "activeFlag": true, "isLevelActive": true, "questHistory": []})"));
    EXPECT_THAT(takeCalls(), ElementsAre(R"(failClimb{"isCloseAttempt":false,"questId":4})"));
    EXPECT_EQ(climb().currentQuest(), 1);
    EXPECT_TRUE(climb().isFeatureEnabled());

    // This record has 900 seconds left but no activeFlag, and the time alone does not switch the
    // climb on.
    climb().loadData(json::parse(R"({"seed": 10420020, "currentQuest": 4, "cooldownTimer": 900,
        "nextCooldownTimer": 0, "questHistory": []})"));
    EXPECT_FALSE(climb().isFeatureEnabled());

    // The record's word counts also when its run is over and the game starts the next: the step loaded is lost.
    climb().loadData(json::parse(R"({"seed": 10420020, "currentQuest": 4, "cooldownTimer": 0,
        "nextCooldownTimer": 0, "activeFlag": true, "isLevelActive": true, "questHistory": []})"));
    // The new run is started first and the loss reported after it. The loss therefore names step 1
    // of the new run and not the 4 in the record.
    EXPECT_THAT(takeCalls(),
                ElementsAre(testing::StartsWith("startClimb"), R"(failClimb{"isCloseAttempt":false,"questId":1})"));
    EXPECT_EQ(climb().currentQuest(), 1);
}

} // namespace
} // namespace lumbrook
