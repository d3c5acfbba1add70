/*
 * Checks how statistics events are collected, kept and posted. An event either goes out at once or
 * waits in the stored awsStats list, and the next send posts the waiting ones first, in the order
 * they came. The tests read the result from the requests at the server or through takeEvents().
 * The later ones cover the pings that a timer repeats and the funnel steps of new players.
 */
#include "single/controller/StatsController.h"

#include "platform/data/Digest.h"
#include "single/account/AccountTest.h"
#include "single/controller/FunnelController.h"
#include "single/controller/SetupMap.h"
#include "single/model/HelpersModel.h"
#include "single/model/vos/RewardsObject.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StatsControllerTest : public AccountTest {
protected:
    static StatsController& stats() { return Context::statsController(); }

    // Takes the posted events as it reads them, so a second call in a test returns just the fields
    // of later events.
    std::vector<std::string> takeField(std::string_view field) {
        std::vector<std::string> texts;
        for (const Value& event : takeEvents())
            texts.push_back(event[field].toText());
        return texts;
    }
};

TEST_F(StatsControllerTest, KeepsDeferredEventsAndPostsEachAtMostOnce) {
    make<StatsController>()->levelStartStat();
    stats().awardStat("coins", 0, "purchase", false);
    // Of the three events so far this is the one that is stored: the first controller was not
    // initialised, and an award of 0 coins is no event. The false at the end makes it wait.
    stats().awardStat("jackpot", 1, "daily_bonus", false);
    EXPECT_EQ(stored("awsStats").size(), 1u);
    EXPECT_THAT(server->requests, IsEmpty());

    stats().levelStartStat(true);
    const Value form = url::decodeForm(server->requests.at(0).body);
    // Without a token the word null takes its place, in the form field and in the text that is
    // hashed.
    EXPECT_EQ(form["token"], "null");
    EXPECT_EQ(form["hash"], digest::md5("null" + user().userId()));
    const Value::List events = takeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["currency_type"], "spin_jackpot");
    EXPECT_EQ(events[1]["type"], "attempts");
    EXPECT_EQ(events[1]["gameId"], "lumbrook_android");
    EXPECT_EQ(events[1]["uid"], user().userId());
    EXPECT_EQ(events[1]["r"], true);

    server->fail();
    // The events left the store when they were posted, so after the failure there is nothing to
    // send again.
    stats().sendStatsEvents();
    EXPECT_THAT(server->requests, IsEmpty());

    // Without a relay the events are taken in and dropped at the send.
    stats().initStats("on", "", false);
    stats().awardStat("coins", 5, "purchase");
    EXPECT_THAT(server->requests, IsEmpty());
    EXPECT_TRUE(stored("awsStats").items().empty());
}

TEST_F(StatsControllerTest, NamesRewardsAndSpecialPrices) {
    const RewardsObject reward{.coins = 5, .spins = 1, .unlimitedLives = 2, .helpers = {{"smash", 1}}};
    stats().awardDailyQuest(reward);
    // The same reward is reported in part by each method: the daily quest leaves out the unlimited
    // lives, the treasure hunt the spins.
    EXPECT_THAT(takeField("currency_name"), ElementsAre("coins", "spins", "smash"));
    stats().awardTreasureHunt(reward);
    EXPECT_THAT(takeField("currency_type"), ElementsAre("soft", "unlimitedLives", "booster"));

    Context::helpersModel().loadHelpers(
        json::parse(R"([["extraMoves", "fixed", 50, "coins", 0, 1, {"specialCost": 30}]])"));
    // The price tells the two offers apart: 30 is the specialCost and adds a 2 to the id, 50 is
    // the normal price.
    stats().helperStat("extraMoves", 30);
    stats().helperStat("extraMoves", 50);
    EXPECT_THAT(takeField("helper_id"), ElementsAre("extraMoves2", "extraMoves"));
}

TEST_F(StatsControllerTest, AwardsAskedToWaitAreKeptUntilTheNextSend) {
    const RewardsObject reward{.coins = 5, .helpers = {{"smash", 1}}};
    stats().awardTreasureChests(reward, false);
    stats().awardTreasureClimb(reward, false);
    stats().awardKeys(false);
    stats().awardUpdatePanel(40, false);
    stats().awardNeedHelpStat("rocket", 1, "extra_help", false);
    EXPECT_THAT(server->requests, IsEmpty());
    // Coins and a booster make two events for the chests and two for the climb; the other three
    // calls add one each.
    EXPECT_EQ(stored("awsStats").size(), 7u);

    stats().awardKeys();
    EXPECT_THAT(takeField("award_type"), ElementsAre("chests", "chests", "treasure_climb", "treasure_climb", "keys",
                                                     "update_panel", "extra_help", "keys"));
}

TEST_F(StatsControllerTest, OnlyTheFirstPingOfARunIsInitialAndANewTimerReplacesTheOld) {
    configure("ONLINE_USER_PING", "10");
    SetupMap::INITIAL_PING = true;
    const auto fresh = make<StatsController>();
    fresh->initStats("on", "http://relay/postStat/", false, {fresh, &StatsController::startOnlinePinging});
    SetupMap::INITIAL_PING = true;
    // The flag is set again, yet this ping is not initial. It also replaces the first timer: after
    // 11 seconds one ping follows, where two timers would send two.
    fresh->startOnlinePinging();
    stats().dispose();
    wait(11);
    EXPECT_THAT(takeField("initialLogin"), ElementsAre("true", "false", "false"));
}

TEST_F(StatsControllerTest, PingsEveryIntervalOfTheConfigurationAFractionOfASecondToo) {
    stats().dispose();
    // The pings that the timer sends in some 2.3 seconds (twenty frames and two seconds skipped), after the one sent at
    // the start.
    const std::pair<const char*, std::size_t> cases[] = {{"0.5", 4}, {"1.5", 1}, {"0", 0}};
    for (const auto& [interval, pings] : cases) {
        configure("ONLINE_USER_PING", interval);
        const auto pinger = make<StatsController>();
        pinger->initStats("on", "http://relay/postStat/", false, {pinger, &StatsController::startOnlinePinging});
        // Drops the ping sent at the start, so that just the timer's are counted: 2.3 / 0.5 gives
        // 4, 2.3 / 1.5 gives 1, and an interval of 0 gives none.
        takeEvents();
        for (int tenth = 0; tenth < 20; ++tenth)
            wait(0.1); // The timer ticks at most once a frame.
        EXPECT_EQ(takeField("initialLogin").size(), pings) << interval << " s";
        pinger->dispose();
    }
}

TEST_F(StatsControllerTest, TheFunnelFollowsNewcomersOnly) {
    // With the second argument true a repeated step is reported once. Without it each repeat
    // counts, though cloudsHide is left out.
    for (const char* step : {"once", "once"})
        FunnelController::funnel(step, true);
    for (const char* step : {"often", "cloudsHide", "often"})
        FunnelController::funnel(step);
    SetupMap::FIRST_RUN = SetupMap::FIRST_SESSION = false;
    FunnelController::funnel("late");
    EXPECT_THAT(takeField("step_id"), ElementsAre("once", "often", "often"));
}

} // namespace
} // namespace lumbrook
