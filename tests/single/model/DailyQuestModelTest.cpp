/*
 * Follows a daily quest run from the server's record through wins, failures, skips and midnights.
 * A run has 25 steps; the steps from the current one on, less the missed days, are what is left,
 * and at nothing left a new run starts. The cases load a record, move the clock or call the model,
 * and then compare three things: the model's state, the events heard and the calls sent to the
 * server. Skips are the exception to acting at once, because they change the player and the run
 * only after the server has answered.
 */
#include "single/model/quests/DailyQuestModel.h"

#include "single/account/AccountTest.h"
#include "single/events/DailyQuestEvent.h"
#include "single/events/OpenPanelEvent.h"
#include "single/model/HelpersModel.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The id of a reward is the step it belongs to. The gaps and repeats matter to the cases below:
// step 3 has no reward, step 4 lists spins twice, and step 25 pays one spin. The easy pool alone
// holds levels, and each row of the probabilities names one difficulty.
constexpr const char* CONFIG = R"({
    "enabled": true,
    "levelPool": {"easy": [4, 7, 9, 10, 12, 14, 16, 17, 19, 20, 22, 23, 25, 27, 28, 29, 32, 34, 35, 37, 39, 42, 43,
                           45, 46, 48], "medium": [], "hard": []},
    "difficultyProbability": [{"range": [1, 9999], "row_1": [1], "row_2": [1], "row_3": [1], "row_4": [1],
                               "row_5": [1]}],
    "rewards": [{"id": 1, "reward": [{"coins": 100}, {"spins": 2}, {"rocket": 1}, {"unlimitedLives": 24}]},
                {"id": 2, "reward": [{"coins": 50}]}, {"id": 25, "reward": [{"spins": 1}]},
                {"id": 4, "reward": [{"spins": 2}, {"coins": 30}, {"spins": 3}]}]})";

class DailyQuestModelTest : public AccountTest {
protected:
    // The coins are set by their difference to 1000, so that the balance is known whatever the
    // account began with. The calls made up to here are then taken away, which lets each case
    // compare its calls as a whole list.
    DailyQuestModelTest() {
        configure("DAILY_QUESTS", CONFIG);
        SetupMap::FIRST_SESSION = false;
        user().alterCoins(1000 - user().coins(), true);
        takeCalls();
        listenFor(DailyQuestEvent::ON_RESET, DailyQuestEvent::LEVEL_SKIPPED, DailyQuestEvent::WAITING_SKIPPED,
                  OpenPanelEvent::DAILY_QUEST_END_PANEL);
    }

    static DailyQuestModel& quest() { return Context::dailyQuestModel(); }

    /// A run of the server's at a step, with missed days, today open or not, and that many seconds to midnight.
    static void load(int step, int missed, bool isActive, int secondsLeft = 3600) {
        // The last four digits of the seed give the level at which the player entered, here 1. The
        // missed days go into both fields that carry them.
        quest().loadData(Value::object({{"isActive", isActive},
                                        {"seed", 12340001},
                                        {"currentQuest", step},
                                        {"questDelta", missed},
                                        {"missedQuests", missed},
                                        {"cooldownTimer", secondsLeft},
                                        {"questHistory", Value::list()}}));
    }

    /// Whether a batch held a call to that endpoint.
    bool wasSent(std::string_view endpoint) const {
        // The calls travel as JSON text in the form field "data". The quotes around the endpoint
        // keep a longer name that contains it from matching. Batches already answered are searched
        // too.
        return std::ranges::any_of(server->requests, [&](const HttpRequest& request) {
            return url::decodeForm(request.body)["data"].toText().find(fmt::format(R"("{}")", endpoint)) !=
                   std::string::npos;
        });
    }

    /// Answers every open batch with true for each of its calls.
    void answerAll() {
        // The frame sends what is still queued; without it there might be no open batch to answer.
        runtime().step();
        while (server->openCount() > 0) {
            // Answered batches stay in the list and the open ones stand at its end. With 5
            // requests and 2 still open, the oldest open one is at index 3.
            const HttpRequest& request = server->requests[server->requests.size() - server->openCount()];
            const Value calls = json::tryParse(url::decodeForm(request.body)["data"].toText());
            // The answer is a list with one entry per call, so a batch of two calls gets two.
            Value answer = Value::list();
            for (std::size_t call = 0; call < calls.size(); ++call)
                answer.push(true);
            server->answer(json::write(answer));
        }
    }
};

TEST(DailyQuestMidnightTest, TheDayEndsAtThePlayersOwnMidnight) {
    // A whole number of days and a half, so that the hours can be worked out by hand. An offset of
    // 60 minutes makes it 13:00 and leaves 11 hours, or 39600 seconds; -300 makes it 7:00 and
    // leaves 17 hours, or 61200.
    constexpr std::int64_t NOON_UTC = 1'767'268'800'000;
    struct Case {
        std::int64_t wallMillis;
        int utcOffsetMinutes;
        int seconds;
    };
    // The last three are the edges. Half a second before midnight is cut down to 0, midnight
    // itself starts a full day of 86400, and a time before the clock's zero still counts forward
    // to the next midnight.
    for (const Case& each :
         {Case{NOON_UTC, 0, 43200}, Case{NOON_UTC, 60, 39600}, Case{NOON_UTC, -300, 61200}, Case{NOON_UTC, 330, 23400},
          Case{NOON_UTC + 43'199'500, 0, 0}, Case{NOON_UTC - 43'200'000, 0, 86400}, Case{-1000, 0, 1}})
        EXPECT_EQ(DailyQuestModel::secondsToMidnight(each.wallMillis, each.utcOffsetMinutes), each.seconds)
            << each.wallMillis << " " << each.utcOffsetMinutes;
}

TEST_F(DailyQuestModelTest, AQuestWithoutLevelsIsNotOfferedAndANewPlayerStartsARunAtStepOne) {
    const Ref<DailyQuestModel> unloaded = make<DailyQuestModel>();
    EXPECT_FALSE(unloaded->isDailyQuestFeatureEnabled()); // An offline start loads no quest.
    EXPECT_EQ(unloaded->currentDailyQuestLevel(), 0);

    // A record without a seed holds no run, and in the first session the model does not start one
    // either, so nothing is sent.
    SetupMap::FIRST_SESSION = true;
    unloaded->loadData(Value::object({{"isActive", true}}));
    EXPECT_FALSE(unloaded->isDailyQuestFeatureEnabled());
    EXPECT_THAT(takeCalls(), IsEmpty());

    SetupMap::FIRST_SESSION = false;
    // Once the first session is over, even an empty record makes the model start its own run and
    // report it.
    unloaded->loadData(Value());
    EXPECT_TRUE(unloaded->isDailyQuestFeatureEnabled());
    EXPECT_TRUE(unloaded->isLevelActive());
    EXPECT_EQ(unloaded->currentQuest(), 1);
    EXPECT_EQ(unloaded->questsLeft(), 25);
    EXPECT_NE(unloaded->currentDailyQuestLevel(), 0);
    EXPECT_EQ(unloaded->seed() % 10000, 1); // A player who has won nothing enters at level 1.
    // The clock has not moved since the run began, so the two values can be compared exactly.
    EXPECT_EQ(unloaded->timeLeft(),
              DailyQuestModel::secondsToMidnight(runtime().clock().wallMillis(), services().device->utcOffsetMinutes));
    const std::vector<std::string> calls = takeCalls();
    ASSERT_THAT(calls, ElementsAre(StartsWith("startDailyQuest")));
    EXPECT_THAT(calls[0], HasSubstr(fmt::format(R"("seed":{})", unloaded->seed())));

    // A run of the server's opens the quest even in the first session.
    SetupMap::FIRST_SESSION = true;
    const Ref<DailyQuestModel> served = make<DailyQuestModel>();
    served->loadData(Value::object({{"seed", 12340001}, {"currentQuest", 4}, {"isActive", true}}));
    EXPECT_TRUE(served->isDailyQuestFeatureEnabled());
    EXPECT_EQ(served->currentQuest(), 4);
}

TEST_F(DailyQuestModelTest, AnUnsoundRunFromTheServerIsLeftAlone) {
    // A step is read as a whole number: one sent as a numeric text is that step.
    for (const auto& [step, read] : {std::pair{"\"5\"", 5}, std::pair{"2.5", 2}}) {
        quest().loadData(
            json::parse(fmt::format(R"({{"seed": 12340001, "currentQuest": {}, "isActive": true}})", step)));
        EXPECT_TRUE(quest().isDailyQuestFeatureEnabled()) << step;
        EXPECT_EQ(quest().currentQuest(), read) << step;
    }
    // Steps 0 and 27 lie just outside what a run can hold; 26 is not among them, as it is the
    // state after the last win. The valid run loaded above is dropped each time, rather than kept
    // in place of the bad one.
    for (const char* step : {"0", "27", "-1", "\"x\""}) {
        quest().loadData(json::parse(fmt::format(R"({{"seed": 12340001, "currentQuest": {}, "isActive": true,
                                                      "missedQuests": 99, "questHistory": [[40, 0, 3, 0]]}})",
                                                 step)));
        EXPECT_FALSE(quest().isDailyQuestFeatureEnabled()) << step;
        EXPECT_EQ(quest().currentDailyQuestLevel(), 0) << step;
    }
    // A text, a list and an object are no seeds, although the step beside them is sound.
    for (const char* seed : {R"("x")", "[1]", "{}"}) {
        quest().loadData(json::parse(fmt::format(R"({{"seed": {}, "currentQuest": 2, "isActive": true}})", seed)));
        EXPECT_FALSE(quest().isDailyQuestFeatureEnabled()) << seed;
    }
    EXPECT_THAT(takeCalls(), IsEmpty()); // Nor does one start a run of the game's own.
    // With 99 missed days nothing of the run is left, but a closed day keeps it until midnight.
    load(3, 99, false);
    EXPECT_EQ(quest().missedQuestsTotal(), 99); // As the server counts them; only an open day is reset for it.
    // A negative count is taken as 0, so that steps 3 to 25 are left, which is 23.
    load(3, -4, false);
    EXPECT_EQ(quest().missedQuestsTotal(), 0);
    EXPECT_EQ(quest().questsLeft(), 23);
}

// A record without time to the day's end tells of a day that has ended: the next tick changes it, and a step still
// open is missed.
TEST_F(DailyQuestModelTest, ARecordWithoutTimeLeftEndsTheDayAtTheNextTick) {
    for (const char* record : {R"({"seed": 12340001, "currentQuest": 3, "isActive": true})",
                               R"({"seed": 12340001, "currentQuest": 3, "isActive": true, "cooldownTimer": 0})"}) {
        SCOPED_TRACE(record);
        // The events of the record before would otherwise be counted again.
        heard.clear();
        quest().loadData(json::parse(record));
        EXPECT_EQ(quest().timeLeft(), 0);
        // One second is enough for a tick. It finds no time left, counts the open step as missed
        // and sets the time to the next midnight.
        wait(1);
        EXPECT_EQ(quest().missedQuestsTotal(), 1);
        EXPECT_THAT(heard, ElementsAre("onReset"));
        EXPECT_EQ(quest().timeLeft(), DailyQuestModel::secondsToMidnight(runtime().clock().wallMillis(),
                                                                         services().device->utcOffsetMinutes));
    }
}

TEST_F(DailyQuestModelTest, AWinPaysTheStepsRewardAndClosesTheDay) {
    load(1, 0, true);
    // An attempt is registered before the progress is saved, in the order in which a level is
    // played.
    quest().registerQuestAttempt();
    EXPECT_EQ(quest().currentReward().id, 1);
    quest().saveQuestProgress();
    // Coins and spins have fields of their own, while boosters go into the helpers list. The
    // unlimited lives of reward 1 do not appear in the call.
    EXPECT_THAT(takeCalls(), ElementsAre(R"(completeDailyQuest{"gmtOffset":0,"questId":1,"rewards":{"coins":100,)"
                                         R"("helpers":[{"amount":1,"helper":"rocket"}],"spins":2}})"));
    EXPECT_EQ(quest().freeSpins(), 2);
    EXPECT_EQ(quest().currentQuest(), 2);
    // The win opens the next step but not its level, which stays closed until midnight or a bought
    // skip.
    EXPECT_FALSE(quest().isLevelActive());
    EXPECT_TRUE(quest().advancedByLevel());

    // The hunt and the climb pay unlimited lives from the same list.
    const RewardsObject hunt = QuestRewards::claimRewardsObject(quest().currentReward().reward);
    EXPECT_FALSE(hunt.unlimitedLives);
    const RewardsObject full =
        QuestRewards::claimRewardsObject(QuestRewards::find(Context::config()["DAILY_QUESTS"]["rewards"], 1).reward);
    EXPECT_EQ(full.unlimitedLives, 24);

    // A step without a reward still moves on, and pays nothing.
    load(3, 0, true);
    quest().registerQuestAttempt();
    EXPECT_THAT(quest().currentReward().reward, IsEmpty());
    quest().saveQuestProgress();
    // Without a reward the coins are sent as 0 and the helpers as an empty list, and the spins
    // field is absent.
    EXPECT_THAT(takeCalls(),
                ElementsAre(R"(completeDailyQuest{"gmtOffset":0,"questId":3,"rewards":{"coins":0,"helpers":[]}})"));
    EXPECT_EQ(quest().currentQuest(), 4);

    // Every spins entry is won; the server hears of the last.
    quest().setFreeSpins(0);
    load(4, 0, true);
    quest().registerQuestAttempt();
    quest().saveQuestProgress();
    // Reward 4 gives 2 spins, 30 coins and 3 spins. The player gets 2 + 3 = 5, and the call
    // carries 3.
    EXPECT_EQ(quest().freeSpins(), 5);
    EXPECT_THAT(takeCalls(), ElementsAre(HasSubstr(R"("rewards":{"coins":30,"helpers":[],"spins":3})")));
}

TEST_F(DailyQuestModelTest, AMidnightWithTheStepOpenIsAMissedDay) {
    load(3, 2, true, 10);
    // One second past the 10 that are left takes the clock over midnight.
    wait(11);
    EXPECT_EQ(quest().missedQuests(), 3);
    EXPECT_EQ(quest().missedQuestsTotal(), 3);
    // Steps 3 to 25 are 23, less the 3 missed days.
    EXPECT_EQ(quest().questsLeft(), 20);
    EXPECT_THAT(heard, ElementsAre("onReset"));
    EXPECT_GT(quest().timeLeft(), 0);

    heard.clear();
    // The step was already won on this day, so midnight adds no missed day and opens the next
    // level instead.
    load(3, 2, false, 10);
    wait(11);
    EXPECT_EQ(quest().missedQuestsTotal(), 2);
    EXPECT_TRUE(quest().isLevelActive());
    EXPECT_THAT(heard, ElementsAre("onReset"));

    // Days slept through count once.
    load(3, 2, true, 10);
    // Three midnights pass in one go, yet the count goes from 2 to 3 and not to 5.
    wait(3 * SeededQuestModel::SECONDS_PER_DAY);
    EXPECT_EQ(quest().missedQuestsTotal(), 3);
}

TEST_F(DailyQuestModelTest, ARunIsOverOnceTheStepsAndTheMissedDaysPassTheEnd) {
    load(25, 0, true, 10);
    quest().registerQuestAttempt();
    quest().saveQuestProgress();
    EXPECT_EQ(quest().currentQuest(), 26);
    EXPECT_EQ(quest().questsLeft(), 0);
    EXPECT_EQ(quest().currentDailyQuestLevel(), 0);
    // Takes away the call of the win, so that the list below holds the start of the new run alone.
    takeCalls();
    wait(11);
    EXPECT_EQ(quest().currentQuest(), 1);
    EXPECT_THAT(heard, ElementsAre("onReset", "onReset")) << "the new run's, then the day change's";
    EXPECT_THAT(takeCalls(), ElementsAre(StartsWith("startDailyQuest")));

    // Step 20 leaves 6 steps and 6 days are missed, which leaves nothing. With the day open the
    // run is replaced on loading; with the day closed it lasts until midnight.
    load(20, 6, true);
    EXPECT_EQ(quest().currentQuest(), 1);
    load(20, 6, false, 10);
    EXPECT_EQ(quest().currentQuest(), 20);
    wait(11);
    EXPECT_EQ(quest().currentQuest(), 1);
    EXPECT_EQ(quest().missedQuestsTotal(), 0);
}

TEST_F(DailyQuestModelTest, AnUnansweredSkipChangesNothing) {
    load(2, 1, true);
    // The batch with the skip stays open, so neither coins nor step may change yet.
    quest().skipLevel();
    EXPECT_EQ(quest().currentQuest(), 2);
    EXPECT_EQ(user().coins(), 1000);
    EXPECT_THAT(heard, IsEmpty());
    // The step goes along, so that a batch that arrives twice skips once.
    EXPECT_THAT(takeCalls(), ElementsAre(R"(skipDailyQuest{"questId":2,"rewards":{"coins":50,"helpers":[]}})"));
}

TEST_F(DailyQuestModelTest, AnAnsweredSkipChargesAdvancesAndForgivesAMissedDay) {
    load(2, 1, true);
    quest().skipLevel();
    answerAll();
    // The balance is short by the price alone; the 50 coins of reward 2 do not show in it.
    EXPECT_EQ(user().coins(), 1000 - Context::helpersModel().getHelper(HelpersModel::QUEST_SKIP_LEVEL)->cost);
    EXPECT_EQ(quest().currentQuest(), 3);
    EXPECT_EQ(quest().missedQuestsTotal(), 0);
    EXPECT_TRUE(quest().isLevelActive());
    EXPECT_TRUE(quest().advancedByLevel());
    EXPECT_THAT(heard, ElementsAre("dailyQuestEndPanel", "levelSkipped"));
    // The charge is a call of its own, sent after the answer to the skip.
    EXPECT_TRUE(wasSent("removeCoins"));

    heard.clear();
    // Skipping the last step leaves nothing of the run, so a new one starts at once without
    // waiting for midnight. Its onReset is heard in place of levelSkipped, and the spin of reward
    // 25 is paid.
    load(25, 0, true);
    quest().skipLevel();
    answerAll();
    EXPECT_EQ(quest().currentQuest(), 1);
    EXPECT_EQ(quest().freeSpins(), 1);
    EXPECT_THAT(heard, ElementsAre("dailyQuestEndPanel", "onReset"));
}

TEST_F(DailyQuestModelTest, AnAnsweredSkipOfTheWaitOpensTheStep) {
    load(4, 3, false);
    // The wait is skipped on a closed day. It opens the same step rather than the next one, and
    // takes one off the missed days.
    quest().skipWaiting();
    EXPECT_FALSE(quest().isLevelActive());
    answerAll();
    EXPECT_TRUE(quest().isLevelActive());
    EXPECT_EQ(quest().missedQuestsTotal(), 2);
    EXPECT_EQ(user().coins(), 1000 - Context::helpersModel().getHelper(HelpersModel::QUEST_SKIP_WAITING)->cost);
    EXPECT_THAT(heard, ElementsAre("waitingSkipped"));
}

// A panel opened again while a skip is unanswered offers it once more; each answer would be charged and move on,
// while the server takes the step once.
TEST_F(DailyQuestModelTest, ASkipIsSentOnceWhileItsAnswerIsAwaited) {
    // The day's state decides which skip applies: the level is skipped on an open day, the wait on
    // a closed one.
    struct Skip {
        bool isActive;
        void (DailyQuestModel::*buy)();
        const char* booster;
        const char* call;
    };
    for (const Skip& skip :
         {Skip{true, &DailyQuestModel::skipLevel, HelpersModel::QUEST_SKIP_LEVEL, "skipDailyQuest"},
          Skip{false, &DailyQuestModel::skipWaiting, HelpersModel::QUEST_SKIP_WAITING, "noWaitDailyQuest"}}) {
        // The first round has charged the player, so each round starts again from 1000.
        user().alterCoins(1000 - user().coins(), true);
        load(4, 0, skip.isActive);
        // Empties the queue first, so that the skip is the one call found in it below.
        answerAll();
        (quest().*skip.buy)();
        EXPECT_TRUE(quest().isSkipPending());
        (quest().*skip.buy)();
        // No frame runs between the purchases and this look, so the call is still queued. The
        // second purchase has added nothing.
        const Value& queued = stored("callsQueue");
        ASSERT_EQ(queued.size(), 1u) << skip.call;
        EXPECT_EQ(queued[0]["endpoint"], skip.call);
        answerAll();
        EXPECT_FALSE(quest().isSkipPending());
        EXPECT_EQ(user().coins(), 1000 - Context::helpersModel().getHelper(skip.booster)->cost) << skip.call;
        EXPECT_EQ(quest().currentQuest(), skip.isActive ? 5 : 4) << skip.call;
        EXPECT_TRUE(quest().isLevelActive());
    }
}

TEST_F(DailyQuestModelTest, TheAttemptCountersFollowTheStepPlayed) {
    load(2, 0, true);
    // Taken before the failure is saved, since the counters are kept by level.
    const int level = quest().currentDailyQuestLevel();
    quest().registerQuestAttempt();
    // An attempt taken back is not counted, so two registrations leave one attempt.
    quest().unregisterDailyQuestAttempt();
    quest().registerQuestAttempt();
    quest().saveQuestFailure(true);
    EXPECT_EQ(quest().getSessionAttempts(level), 1);
    EXPECT_EQ(quest().getCloseToWinAttempts(level), 1);
    EXPECT_THAT(takeCalls(), ElementsAre(R"(failDailyQuest{"gmtOffset":0,"isCloseAttempt":true,"questId":2})"));
    EXPECT_EQ(json::write(toValue(quest().getQuestDetails(2))), R"({"enter_level":1,"event_step":2,"event_type":0})");
}

} // namespace
} // namespace lumbrook
