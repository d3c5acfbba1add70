/*
 * Checks the tourney from the rules in the model up to the panel the player claims from. A test
 * typically loads a run by handing the model a server answer, alters the player's stars or the
 * config, and reads the standings back. Stars set by hand reach the ranks and the chasers with the
 * next getTourneyPlayers call, so that call comes between the change and the check. The later
 * tests drive the running game instead, stepping frames and touching the stage until the run ends
 * and its reward is claimed.
 */
#include "core/managers/LangManager.h"
#include "core/managers/LayersManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/StorageManager.h"
#include "core/service/ServiceCaller.h"
#include "core/utils/AlignUtil.h"
#include "platform/clips/AnimationClip.h"
#include "platform/data/Json.h"
#include "platform/display/ScrollContainer.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/TextField.h"
#include "platform/display/Touch.h"
#include "platform/net/Network.h"
#include "single/controller/AutoPopController.h"
#include "single/model/ProfileModel.h"
#include "single/model/quests/TourneyModel.h"
#include "single/model/vos/GameEndData.h"
#include "single/view/panels/quests/TourneyPanel.h"
#include "single/view/panels/quests/TourneySlot.h"
#include "support/LevelScreenTest.h"

namespace lumbrook {
namespace {

using testing::Contains;

struct TourneyTest : LevelScreenTest {
    void SetUp() override { define({"1"}); }

    static TourneyModel& model() { return Context::tourneyModel(); }

    /// A run that is on, with `players` others named by the server.
    static void loadRun(int players, int secondsLeft = 100000, int seed = 12340020) {
        Value leaderboard = Value::list();
        for (int i = 0; i < players; ++i)
            leaderboard.push(Value::object({{"userId", std::to_string(500 + i)}, {"username", "bot"}}));
        // Cleared before loading, so a flag left set by an earlier step can't keep the run off;
        // whatever it holds afterwards was decided by loadData.
        model().manualDisable = false;
        model().loadData(Value::object({{"cooldownTimer", secondsLeft},
                                        {"nextCooldownTimer", 1},
                                        {"seed", seed},
                                        {"league", 1},
                                        {"stars", 0},
                                        {"leaderboard", leaderboard}}));
    }

    // What a seed decides about the rivals, in a form that can be compared. The two lists run in
    // parallel, one entry per rival in standings order, so a mere change of order also makes two
    // snapshots differ.
    struct Snapshot {
        // One flat list per rival, three numbers to a step: time, stars, starsDistance. Two steps
        // give six numbers.
        std::vector<std::vector<int>> marks;
        std::vector<bool> chasers;
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot snapshot() {
        Snapshot taken;
        for (const Ref<TourneyUserVO>& player : model().getTourneyPlayers()) {
            // The player's own row is left out, so the comparison rests on the rivals alone.
            if (player == model().myself())
                continue;
            std::vector<int> marks;
            for (const TourneyProgressEntry& step : player->progress)
                marks.insert(marks.end(), {step.time, step.stars, step.starsDistance});
            taken.marks.push_back(marks);
            taken.chasers.push_back(player->isChaser);
        }
        return taken;
    }
};

TEST_F(TourneyTest, TheSameSeedPlaysTheSameRivalsAndChasersStayBehindThePlayer) {
    loadRun(30);
    const Snapshot first = snapshot();
    loadRun(30);
    EXPECT_EQ(snapshot(), first);
    EXPECT_THAT(first.chasers, Contains(true));
    // Ends in 0020 like the default seed, so both runs share the start level 20 and the difference
    // must come from the leading digits.
    loadRun(30, 100000, 56780020);
    EXPECT_NE(snapshot(), first);

    // The small values bring in the floor: a chaser 5 behind a player with 3 stars shows 0, not
    // -2, while at 40 it shows 35.
    for (const int stars : {0, 3, 40}) {
        model().myself()->stars = stars;
        for (const Ref<TourneyUserVO>& player : model().getTourneyPlayers()) {
            if (!player->isChaser || player->progress.empty())
                continue;
            // Step times are measured in seconds left, like the 100000 that loadRun passes. The
            // step in force is the first at or below that: of 120000, 90000 and 40000 it is 90000.
            // If none qualifies, the last step stands in.
            const auto due =
                std::ranges::find_if(player->progress, [](const auto& step) { return step.time <= 100000; });
            const int distance = (due != player->progress.end() ? *due : player->progress.back()).starsDistance;
            EXPECT_EQ(player->stars, std::max(0, stars - distance)) << stars;
        }
    }
}

TEST_F(TourneyTest, EveryNumericIdDrawsARivalOfItsOwnHoweverLong) {
    const auto rivalsOf = [](std::vector<std::string> ids) {
        Value leaderboard = Value::list();
        for (const std::string& id : ids)
            leaderboard.push(Value::object({{"userId", id}, {"username", "bot"}}));
        model().loadData(Value::object({{"cooldownTimer", 100000},
                                        {"nextCooldownTimer", 1},
                                        {"seed", 99999999},
                                        {"league", 1},
                                        {"leaderboard", leaderboard}}));
        // Keyed by id, so the comparisons below don't depend on where the standings put each
        // rival.
        std::map<std::string, std::vector<int>> marks;
        for (const Ref<TourneyUserVO>& player : model().getTourneyPlayers())
            for (const TourneyProgressEntry& step : player->progress)
                marks[player->userId].insert(marks[player->userId].end(), {step.time, step.stars});
        return marks;
    };
    // The first two ids are far beyond 32 bits and the next two lie on either side of the largest
    // signed 32-bit number, 2147483647. A parse that clamped to that limit would give each pair
    // one rival. The two ids that are not numbers are expected to share theirs.
    auto marks = rivalsOf({"100000000000", "100000000001", "2147483647", "2147483648", "guest", "GUEST7"});
    EXPECT_NE(marks["100000000000"], marks["100000000001"]);
    EXPECT_NE(marks["2147483647"], marks["2147483648"]);
    EXPECT_NE(marks["100000000000"], marks["guest"]);
    EXPECT_EQ(marks["guest"], marks["GUEST7"]);
}

TEST_F(TourneyTest, AGuestIsCalledByTheNameOfTheirLanguageEvenAfterAChangeOfLanguage) {
    loadRun(3);
    // Switched after the run has loaded, so a name fixed at loading would still be in the old
    // language.
    Context::langManager().setLocale("de");
    model().getTourneyPlayers(); // As the panel asks.
    const auto own = make<TourneySlot>(model().myself());
    Context::root().addChild(own);
    EXPECT_EQ(text("txtName", *own), "Gast");
    own->dispose();
}

TEST_F(TourneyTest, EqualStarsKeepOneOrderAndThePlayerAfterTheRivals) {
    // Enough of them for a sort that is not stable to mix them up.
    constexpr int PLAYERS = TourneyModel::MAX_PLAYERS;
    loadRun(PLAYERS, 100000);
    // Everybody without stars, whatever the seed drew.
    for (const Ref<TourneyUserVO>& player : model().getTourneyPlayers()) {
        // A chaser's stars follow from the player's rather than from its own steps, so the flag
        // has to go as well for the rivals to tie at nought.
        player->isChaser = false;
        for (TourneyProgressEntry& step : player->progress)
            step.stars = 0;
    }
    // Joins id and rank, as in "500#1", so one comparison covers both the order and the numbering.
    const auto order = [] {
        std::vector<std::string> ids;
        for (const Ref<TourneyUserVO>& player : model().getTourneyPlayers())
            ids.push_back(player->userId + "#" + std::to_string(player->rank));
        return ids;
    };
    const std::string me = model().myself()->userId;
    std::vector<std::string> expected;
    // Tied rivals stay in the order the server listed them: 500 is first, 501 second, and the
    // player comes after the last of them.
    for (int i = 0; i < PLAYERS; ++i)
        expected.push_back(std::to_string(500 + i) + "#" + std::to_string(i + 1));
    expected.push_back(me + "#" + std::to_string(PLAYERS + 1));
    EXPECT_EQ(order(), expected);
    // The second call sorts a list that is already sorted, which must not shuffle the ties.
    EXPECT_EQ(order(), order());
    // A single star breaks the tie and takes the player from the last place to the first.
    model().myself()->stars = 1;
    EXPECT_EQ(order().front(), me + "#1");
}

TEST_F(TourneyTest, LeaguesMoveByThePlaceOfTheLastRunWithinTheBandOfTheLevel) {
    TourneyModel::Config config = fromValue<TourneyModel::Config>(Context::config()["TOURNEY"]);
    // Set here so the cases don't hang on the configured range. Ranks 4 to 12 keep the league, a
    // better one moves up and a worse one down: from league 1, rank 3 leads to 2 and rank 4 stays;
    // from league 2, rank 13 drops to 1.
    config.stayInLeagueRange = {4, 12};
    // Rank 0 earns no promotion. Results are held to the leagues there are, so 0 becomes 1 and 9
    // becomes 3, and at level 500 the band stops at 2 even for a first place.
    const std::tuple<int, int, int, int> cases[] = {// league, last rank, level, chosen
                                                    {1, 3, 20, 2},  {1, 4, 20, 1}, {2, 12, 20, 2}, {2, 13, 20, 1},
                                                    {1, 0, 20, 1},  {3, 1, 20, 3}, {0, 40, 20, 1}, {9, 5, 20, 3},
                                                    {2, 1, 500, 2}, {5, 0, 500, 2}};
    for (const auto& [league, rank, level, chosen] : cases) {
        const auto found = TourneyModel::chooseLeague(config, league, rank, level);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->id, chosen) << league << " " << rank << " " << level;
    }
    // With no leagues to choose from the result is empty, so a caller has to test it before
    // reading the id.
    config.leagues.clear();
    EXPECT_FALSE(TourneyModel::chooseLeague(config, 1, 1, 20));
}

TEST_F(TourneyTest, TheFinalStatisticsReadTheStartLevelBackFromTheSeed) {
    // The level is the last four decimal digits of the seed without its sign: 99999999 gives 9999,
    // and -12340020 gives 20.
    for (const auto& [seed, level] : {std::pair{7, 7}, {99999999, 9999}, {12340020, 20}, {-12340020, 20}}) {
        loadRun(0, 1000, seed);
        EXPECT_EQ(model().getFinalStats().player_start_level, level) << seed;
    }
}

// The podium's places send their reward, coins included; a place after the third sends an empty object.
TEST_F(TourneyTest, TheEndOfARunSendsAnEmptyRewardForAPlaceAfterTheThird) {
    // Searches the queue from its newest call backwards, because the loop below ends two runs and
    // the first one's call may still be queued. Gives an empty Value if there is no such call.
    const auto lastEnd = [] {
        const Value::List& queued = Context::storageManager().userData()["callsQueue"].items();
        const auto sent = std::ranges::find_if(queued | std::views::reverse, [](const Value& call) {
            return call["endpoint"].toText() == "saveTourneyProgress";
        });
        return sent == queued.rend() ? Value() : (*sent)["params"];
    };
    // Without stars the player ranks behind all five rivals, ties included, so sixth; 100000 stars
    // put them on the podium.
    for (const auto& [stars, isWinner] : {std::pair{0, false}, {100000, true}}) {
        loadRun(5, 1);
        model().myself()->stars = stars;
        // Ranks the player anew with the stars just set, before the end of the run is saved.
        model().getTourneyPlayers();
        model().saveProgress(0, true);
        const Value params = lastEnd();
        EXPECT_TRUE(params["isEnd"].toBool()) << stars;
        EXPECT_EQ(params["reward"].has("coins"), isWinner) << json::write(params);
        EXPECT_EQ(params["reward"].members().empty(), !isWinner) << json::write(params);
    }
}

// Only the podium is paid, even when the rewards name a later place.
TEST_F(TourneyTest, APlaceAfterTheThirdClaimsNothingWhateverTheRewardsName) {
    Value config = Context::config();
    Value section = config["TOURNEY"];
    Value rewards = section["rewards"];
    rewards.push(Value::object({{"id", 4}, {"reward", Value::list({Value::object({{"coins", 50}})})}}));
    section.set("rewards", rewards);
    config.set("TOURNEY", section);
    Context::registerConfig(config);
    loadRun(5);
    // Ranks 1 and 3 pay as configured. Rank 4 pays nothing despite the 50 coins added above, and 0
    // is no place at all.
    for (const auto& [rank, coins] : {std::pair{1, 500}, {3, 150}, {4, 0}, {0, 0}})
        EXPECT_EQ(model().claimRewardsObject(rank).coins, coins) << rank;
    // The added reward can still be looked up, so it is the claim that holds back later places,
    // not the lookup.
    EXPECT_FALSE(model().getChestReward(4).empty());
}

// Between runs the server's seed of 0 is no run: the tournament waits, off, for the next.
TEST_F(TourneyTest, ASeedOfNoughtBetweenRunsIsNoRun) {
    for (const int seed : {0, 12340020}) {
        // The time left is 0 in both rounds, which leaves the seed as the one difference between
        // them.
        loadRun(0, 0, seed);
        EXPECT_EQ(model().manualDisable, seed == 0) << seed;
    }
    model().manualDisable = false;
}

// The player's row shows the level reached when the standings were built.
TEST_F(TourneyTest, ThePlayersLevelInTheStandingsIsTheOneAtTheirBuilding) {
    loadRun(2);
    ASSERT_TRUE(model().myself());
    const int built = model().myself()->level;
    Context::userModel().setCurrentLevel(built + 1);
    Context::userModel().saveUserScore(1000, 3, 0, false, true);
    // Makes sure the player really moved on; otherwise an unchanged level in the row would prove
    // nothing.
    ASSERT_EQ(Context::userModel().maxCompletedLevel(), built + 1);
    model().getTourneyPlayers();
    EXPECT_EQ(model().myself()->level, built);
}

TEST_F(TourneyTest, TheLeaderboardIsOfferedEverySoManyLevelsWhileTheTourneyIsOn) {
    Value config = Context::config();
    // Due after two levels; with a chance of 1, the count alone decides.
    config.set("SHOW_TOURNEY_LEADERBOARD", Value::object({{"showAfterGames", 2}, {"showChance", 1}}));
    Context::registerConfig(config);
    const auto offeredAfterALevel = [] {
        // Empties the queue first, so the answer tells of this level and not of an offer still
        // waiting from the one before.
        AutoPopController::events.clear();
        AutoPopController::registerGameEndData({.levelNo = 3, .stars = 1, .ending = "endExit"});
        AutoPopController::showAutoPopElements();
        return AutoPopController::isQueued(OpenPanelEvent::TOURNEY_PANEL);
    };
    // The levels count while the tournament is off too.
    model().manualDisable = true;
    EXPECT_FALSE(offeredAfterALevel());
    EXPECT_FALSE(offeredAfterALevel());
    EXPECT_FALSE(offeredAfterALevel());
    // A new run waits for the server's answer, which does not come offline; the leaderboard does not wait for it.
    services().network->setCondition(Network::Condition::Down);
    model().manualDisable = false;
    model().loadData(Value::object({{"cooldownTimer", 0}, {"nextCooldownTimer", 0}}));
    ASSERT_TRUE(model().isFeatureEnabled());
    EXPECT_FALSE(model().hasStandings());
    // Three levels were counted while off and this is the fourth, so the offer is due at once. Had
    // the count stood still, this would be the first and too early. The offer starts the count
    // again: one level brings nothing, the second brings the next offer.
    EXPECT_TRUE(offeredAfterALevel());
    EXPECT_FALSE(offeredAfterALevel());
    EXPECT_TRUE(offeredAfterALevel());
}

TEST_F(TourneyTest, AChestsTooltipTellsTheRewardsOfThePlaceThatTheRowShowsNow) {
    // Gathers the text of a whole display tree, depth first. A lambda can't call itself by name,
    // so it is handed itself as self.
    const auto texts = [](const auto& self, const Sprite& within, std::string& all) -> void {
        for (const Ref<DisplayObject>& child : within.children()) {
            if (const auto field = as<TextField>(child))
                all += field->text() + " ";
            else if (const auto sprite = as<Sprite>(child))
                self(self, *sprite, all);
        }
    };
    // Holds a finger on the chest and reads the newest child of the top layer before letting go,
    // since the tooltip belongs to the touch. The chest is asked for on each call, so one replaced
    // by an update is still found.
    const auto tooltipOf = [&](TourneySlot& row) {
        const Point chest = row.chest()->boundsIn(nullptr).center();
        Context::stage().touch(TouchPhase::Began, chest);
        std::string shown;
        const auto top = Context::layersManager().getLayer(LayersManager::TOP_LAYER);
        if (top && top->numChildren() > 0)
            if (const auto tooltip = as<Sprite>(top->children().back()))
                texts(texts, *tooltip, shown);
        Context::stage().touch(TouchPhase::Ended, chest);
        return shown;
    };
    const auto user = std::make_shared<TourneyUserVO>(TourneyUserVO{.userId = "501", .username = "bot", .rank = 2});
    const auto row = make<TourneySlot>(user);
    Context::root().addChild(row);
    ASSERT_TRUE(row->chest());
    EXPECT_THAT(tooltipOf(*row), testing::HasSubstr("300"));
    user->rank = 3;
    // The row has to take over the new rank here: second place tells of 300, third of 150, and the
    // old figure must be gone.
    row->update(user);
    ASSERT_TRUE(row->chest());
    const std::string third = tooltipOf(*row);
    EXPECT_THAT(third, testing::HasSubstr("150"));
    EXPECT_THAT(third, testing::Not(testing::HasSubstr("300")));
    // A long name is shown whole, shrunk to fit.
    user->username = "Maximiliana-Theodora Featherstonehaugh";
    row->update(user);
    EXPECT_EQ(as<TextField>(row->childByName("txtName"))->text(), user->username);
    row->dispose();
}

TEST_F(TourneyTest, ARunEndsOnlyOnAFreeMapAndSendsItsEndOnce) {
    ASSERT_TRUE(stepUntil([] { return model().hasStandings(); }));
    const int seed = launch->server()->inspect(Context::userModel().userId())["tournament"]["seed"].toInt();
    ASSERT_NE(seed, 0);
    // An open panel keeps the map from being free, which must hold the end back although the time
    // runs out.
    openPanel(OpenPanelEvent::KEYS_PANEL);
    step(60); // The profile clock counts from its first tick.
    runtime().clock().skip(3 * 24 * 3600 * 1000LL);
    step(10 * 60);
    EXPECT_LE(model().timeLeft(), 0);
    // A cooldown of -1 marks a run whose end has been dealt with. Here the time is up, but that
    // step is still to come.
    EXPECT_NE(model().cooldown(), -1) << "ended behind another panel";

    // The other timed features end too, and have their say first.
    for (int second = 0; second < 20 && model().cooldown() != -1; ++second) {
        AutoPopController::events.clear();
        Context::popUpManager().closeAllPanels();
        step(60);
    }
    EXPECT_EQ(model().cooldown(), -1);
    EXPECT_THAT(openPanels(), Contains("tourneyPanel"));
    EXPECT_FALSE(model().isFeatureEnabled());
    // The end travels through the call queue, so the server is asked only once the queue has
    // drained.
    ASSERT_TRUE(stepUntil([] { return !Context::serviceCaller().hasCallsInQueue(); }));
    const Value server = launch->server()->inspect(Context::userModel().userId())["tournament"];
    EXPECT_TRUE(server["seed"].isAbsent());
    EXPECT_GT(server["rank"].toInt(), 3);
}

TEST_F(TourneyTest, APlacesRewardIsStillClaimedAfterItsPanelHasClosed) {
    ASSERT_TRUE(stepUntil([] { return model().hasStandings(); }));
    // Loaded after the server's own run has arrived, as that could otherwise replace it. One
    // second is left, so the end comes almost at once.
    loadRun(3, 1);
    model().myself()->stars = 100;
    // The condition also does work on each check: it drops queued offers and closes other panels
    // until the tourney's own appears, then leaves that one open. It gives up after 1200 frames.
    ASSERT_TRUE(stepUntil(
        [] {
            AutoPopController::events.clear();
            if (!Context::popUpManager().hasPanel<TourneyPanel>())
                Context::popUpManager().closeAllPanels();
            return Context::popUpManager().hasPanel<TourneyPanel>();
        },
        20 * 60));
    ASSERT_EQ(model().myself()->rank, 1);
    step(60);
    const auto scroller = as<ScrollContainer>(find("scrollContainer"));
    ASSERT_TRUE(scroller);
    const auto thumb = as<Scale3Image>(scroller->thumb());
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->grid().y, 25) << "the thumb's fixed top";
    tap("sendButton");
    ASSERT_TRUE(stepUntil([] { return find("claimButton") != nullptr; }));
    // The claim button rises from below the stage for a second, to 100 units below its middle.
    const Ref<DisplayObject> claim = find("claimButton");
    const double target = AlignUtil::screenCenter().y + 100;
    // 57 of the 60 frames leave the button still more than a unit below its goal, as y grows
    // downwards; the last 3 bring it there exactly.
    step(57);
    EXPECT_GT(claim->y, target + 1);
    step(3);
    EXPECT_DOUBLE_EQ(claim->y, target);
    step(SLIDE_FRAMES * 3);

    // Read just before the claim, so the differences below are the first place's reward and
    // nothing earned earlier.
    const int coins = Context::userModel().coins();
    const int rockets = helper("rocket").amount;
    // The back key, say: the dimmer lies over the panel.
    Context::popUpManager().getPanel<TourneyPanel>()->close();
    step(SLIDE_FRAMES);
    EXPECT_THAT(openPanels(), testing::Not(Contains("tourneyPanel")));
    tap("claimButton");
    step(2);
    EXPECT_EQ(Context::userModel().coins(), coins + 500);
    EXPECT_EQ(helper("rocket").amount, rockets + 2);
    // The button goes with the claim, so it can't be tapped for a second reward.
    EXPECT_FALSE(find("claimButton"));
}

} // namespace
} // namespace lumbrook
