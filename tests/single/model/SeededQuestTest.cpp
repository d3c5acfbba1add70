/*
 * Feeds server records as JSON text into a seeded quest model and checks the run that comes out:
 * its levels, counts, clock and gate. The fixture installs a quest section and wins five levels
 * before each test, which is why the seeds here end in 0005. Almost every test goes through
 * loadData, which resumes the run that a record names, starts a new one, or leaves the quest
 * without a run. The model keeps state from one load to the next, so the order of loads within a
 * test matters. The last test leaves the fixture's section aside and checks the game's own quest
 * data.
 */
#include "single/model/quests/SeededQuestModel.h"

#include "single/account/AccountTest.h"
#include "single/events/OpenAlertEvent.h"
#include "single/model/LevelsModel.h"
#include "single/model/ProfileModel.h"

#include <set>

namespace lumbrook {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A quest of the hunt's shape, with a start call that only notes itself.
class TenSteps : public SeededQuestModel {
public:
    // The row key joins a step number to name a row of weights, so step 3 reads "l_3" in the
    // section below. The map count bounds the first digit of a drawn seed, here 1 to 3, and the
    // event type comes back in the quest details.
    TenSteps()
        : SeededQuestModel(
              {.configKey = "TEST_QUEST", .questsMax = 10, .eventType = 1, .mapCount = 3, .rowKey = "l_"}) {}

    using SeededQuestModel::endRun;
    using SeededQuestModel::generateLevels;
    using SeededQuestModel::runLength;
    using SeededQuestModel::setSeed;

    // Grows with each start, so a test that reuses the quest has to clear it between cases.
    std::vector<int> starts; // Their run lengths.
    // The first value is the step from 1 to 10, not the level played there.
    std::vector<std::pair<int, bool>> failures;

protected:
    // Nothing answers this call, so the state seen after a start is what the model set up by
    // itself.
    void sendStart(int, int length) override { starts.push_back(length); }
    void sendFailure(int step, bool fuuu) override { failures.emplace_back(step, fuuu); }
};

// The two bands meet at player level 20 and 21. The first draws from the easy pool alone, while
// the second drops easy levels from step 6 and medium ones from step 8. Every pool holds twelve
// levels and no level is in two pools, so ten different steps can be filled even from one pool.
// The fourth weight of the first "l_10" has no pool to match it, and that step is still expected
// to be an easy level.
constexpr const char* CONFIG = R"({
    "enabled": true, "minLevel": 3, "cooldownTimer": 0,
    "levelPool": {"easy": [4, 7, 9, 10, 12, 14, 16, 17, 19, 20, 22, 23],
                  "medium": [72, 78, 85, 93, 98, 106, 113, 119, 127, 134, 141, 148],
                  "hard": [100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210]},
    "difficultyProbability": [
        {"range": [1, 20], "l_1": [1, 0, 0], "l_2": [1, 0, 0], "l_3": [1, 0, 0], "l_4": [1, 0, 0], "l_5": [1, 0, 0],
         "l_6": [1, 0, 0], "l_7": [1, 0, 0], "l_8": [1, 0, 0], "l_9": [1, 0, 0], "l_10": [1, 0, 0, 9]},
        {"range": [21, 9999], "l_1": [1, 1, 1], "l_2": [1, 1, 1], "l_3": [1, 1, 1], "l_4": [1, 1, 1],
         "l_5": [1, 1, 1], "l_6": [0, 1, 1], "l_7": [0, 1, 1], "l_8": [0, 0, 1], "l_9": [0, 0, 1], "l_10": [0, 0, 1]}],
    "rewards": [{"id": 7, "reward": [{"coins": 300}, {"unlimitedLives": 24}]}]})";

class SeededQuestTest : public AccountTest {
protected:
    // The quest member is built before this body runs, so the model's constructor must not depend
    // on the section. Five wins put the player above the section's minLevel of 3 and inside its
    // first band.
    SeededQuestTest() {
        configure("TEST_QUEST", CONFIG);
        SetupMap::FIRST_SESSION = false;
        winLevels(5);
    }

    // Wins the levels from 1 up to the last in order. The score call names no level, so the
    // current level has to be set before it. A second call replays the earlier levels and then
    // goes on past them.
    static void winLevels(int last) {
        for (int levelNo = 1; levelNo <= last; ++levelNo) {
            user().setCurrentLevel(levelNo);
            user().saveUserScore(1000, 3, 0, false, true);
        }
    }

    // The text need not be an object: some tests pass null, an empty list or a bare number on
    // purpose.
    static Value run(std::string_view json) { return json::parse(json); }

    // The test framework builds a new fixture for each test, so runs, counts and durations do not
    // leak from one test into another.
    const Ref<TenSteps> quest = make<TenSteps>();
};

// The same seed has to rebuild the same list on every load, as the record carries no levels. The
// list also depends on the player's band.
TEST_F(SeededQuestTest, OneSeedGivesOneRunUntilThePlayerMovesToAnotherBand) {
    quest->loadData(run(R"({"seed": 38120005, "currentQuest": 2, "cooldownTimer": 600, "questHistory": []})"));
    const std::vector<int> first = quest->levels();
    // An assertion that stops the test, as the checks below mean nothing for a list of another
    // length.
    ASSERT_EQ(first.size(), 10u);
    const std::set<int> easy = {4, 7, 9, 10, 12, 14, 16, 17, 19, 20, 22, 23};
    for (int level : first)
        EXPECT_TRUE(easy.contains(level)) << level; // Weights of 1, 0, 0 draw only the first pool.
    // A set drops duplicates, so ten entries left means that no level is drawn twice.
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 10u);

    quest->loadData(run(R"({"seed": 38120005, "currentQuest": 2, "cooldownTimer": 600})"));
    EXPECT_EQ(quest->levels(), first);
    // Only the leading part of the seed changes and the ending 0005 stays, so the difference does
    // not come from the entry level. The list is rebuilt by generateLevels.
    quest->setSeed(38130005);
    quest->generateLevels();
    EXPECT_NE(quest->levels(), first);

    // Moves the player into the band from 21 on. The seed still ends in 0005, so the band follows
    // the player's present progress and not the entry level kept in the seed.
    winLevels(21);
    quest->loadData(run(R"({"seed": 38120005, "currentQuest": 2, "cooldownTimer": 600})"));
    EXPECT_NE(quest->levels(), first);
    EXPECT_EQ(std::set(quest->levels().begin(), quest->levels().end()).size(), 10u);
    // 0 is the answer for a step without a level, so it must not turn up among the drawn ones.
    EXPECT_THAT(quest->levels(), Not(testing::Contains(0)));
}

// The ending is cut from the text and not by arithmetic, so a sign can be part of it: -38120005
// ends in "0005" and gives 5, but "-123" is just four characters long and stays -123. 10000 ends
// in "0000" and gives 0.
TEST_F(SeededQuestTest, ASeedCarriesItsMapAndItsEntryLevel) {
    // Seeds are drawn, so one sample would show little about the range of the first digit.
    for (int draw = 0; draw < 20; ++draw) {
        const std::string seed = std::to_string(quest->generateSeed());
        EXPECT_TRUE(seed.front() >= '1' && seed.front() <= '3') << seed;
        EXPECT_TRUE(seed.ends_with("0005")) << seed;
    }
    quest->loadData(run(R"({"seed": 38120005, "currentQuest": 4, "cooldownTimer": 600})"));
    EXPECT_EQ(json::write(toValue(quest->getQuestDetails(4))), R"({"enter_level":5,"event_step":4,"event_type":1})");
    // The last four characters of the seed's decimal text, read as a whole number.
    for (const auto& [seed, level] :
         {std::pair{1, 1}, std::pair{38120005, 5}, std::pair{-38120005, 5}, std::pair{10000, 0}, std::pair{-123, -123}})
        EXPECT_EQ(SeededQuestModel::entryLevelOf(seed), level) << seed;
}

TEST_F(SeededQuestTest, StepsAndHistoryFromTheServerAreCheckedBeforeTheyIndexAnything) {
    // A row starts with its step and has its count in third place. Rows are dropped one by one:
    // steps 0, 11 and -4 are out of range, 2.5 is not whole, "x" is no number, and [4, 0] is too
    // short. The text "7" does count as step 7.
    quest->loadData(run(R"({"seed": 38120005, "currentQuest": 3, "cooldownTimer": 600, "questHistory": [
        [1, 0, 2, 0], [0, 0, 9, 0], [11, 0, 9, 0], [-4, 0, 9, 0], [2.5, 0, 9, 0], ["7", 0, 6, 0], ["x", 0, 9, 0],
        [4, 0], "junk", null, [5, 0, -7, 0], [6, 0, "x", 0], [3, 0, 4, 1]]})"));
    // Bad rows must not cost the player the run. It also has to stop the test here, since an empty
    // list could not be indexed below.
    ASSERT_TRUE(quest->isFeatureEnabled());
    // A copy, so that it can still be compared after later loads.
    const std::vector<int> levels = quest->levels();
    EXPECT_EQ(quest->getFailedAttempts(levels[0]), 2);
    EXPECT_EQ(quest->getCloseToWinAttempts(levels[2]), 4);
    EXPECT_EQ(quest->getFailedAttempts(levels[6]), 6) << "a step given as a numeric text";
    EXPECT_EQ(quest->getFailedAttempts(levels[4]), -7) << "the server's count as it stands";
    EXPECT_EQ(quest->getCloseToWinAttempts(levels[4]), -7);
    // Step 2 stays at 0 because 2.5 is not rounded down to it, and step 6 because its count is no
    // number. Steps count from 1 and the list from 0.
    for (int step : {2, 4, 6, 8, 9, 10})
        EXPECT_EQ(quest->getFailedAttempts(levels[step - 1]), 0) << step;
    // A step outside 1 to 10 gives 0 and does not reach the list.
    EXPECT_EQ(quest->getQuestLevel(0), 0);
    EXPECT_EQ(quest->getQuestLevel(11), 0);
    EXPECT_EQ(quest->getQuestLevel(-1), 0);
    // Seeds and steps are read as whole numbers, also from numeric texts.
    for (const auto& [seed, step] : {std::pair{"38120005", "\"4\""}, std::pair{"\"38120005\"", "4"}}) {
        // Doubled braces are literal ones in a format string. Each pass quotes just one of the two
        // values.
        quest->loadData(run(fmt::format(R"({{"seed": {}, "currentQuest": {}, "cooldownTimer": 600}})", seed, step)));
        EXPECT_TRUE(quest->isFeatureEnabled()) << seed << " " << step;
        EXPECT_EQ(quest->currentQuest(), 4) << step;
        // The quoted seed must draw the very list that the plain number drew.
        EXPECT_EQ(quest->currentQuestLevel(), levels[3]) << seed << " " << step;
    }
    quest->loadData(run(R"({"seed": -38120005, "currentQuest": 4, "cooldownTimer": 600})"));
    EXPECT_EQ(quest->seed(), -38120005);
    EXPECT_EQ(quest->getQuestDetails(4).enter_level, 5);

    // Each record fails on its step, its seed or its shape; 1e12, for one, does not fit a 32-bit
    // integer. A sound run is loaded just before, so the first record also shows that a bad one
    // clears the run already there.
    for (const char* record : {R"({"seed": 38120005, "currentQuest": 0, "cooldownTimer": 600})",
                               R"({"seed": 38120005, "currentQuest": 12, "cooldownTimer": 600})",
                               R"({"seed": 38120005, "currentQuest": "x", "cooldownTimer": 600})",
                               R"({"seed": 38120005, "currentQuest": -1, "cooldownTimer": 600})",
                               R"({"seed": 38120005, "currentQuest": 1e12, "cooldownTimer": 600})",
                               R"({"seed": 0, "currentQuest": 2, "cooldownTimer": 600})",
                               R"({"seed": [1], "currentQuest": 2, "cooldownTimer": 600})",
                               R"({"seed": "x", "currentQuest": 2, "cooldownTimer": 600})", R"([])", R"(7)"}) {
        quest->loadData(run(record));
        EXPECT_FALSE(quest->isFeatureEnabled()) << record;
        EXPECT_THAT(quest->levels(), IsEmpty()) << record;
        EXPECT_EQ(quest->currentQuestLevel(), 0) << record;
        quest->registerQuestAttempt(); // Counts nothing, and does not fail.
        quest->saveQuestFailure(true);
    }
}

TEST_F(SeededQuestTest, AttemptsAreCountedPerLevelAndAnExitTakesOneBack) {
    quest->loadData(run(R"({"seed": 38120005, "currentQuest": 2, "cooldownTimer": 600})"));
    const int level = quest->currentQuestLevel();
    // Two attempts and one exit leave 1.
    quest->registerQuestAttempt();
    quest->registerQuestAttempt();
    quest->unregisterQuestAttempt();
    // Both calls count as failures, which makes 2, and the one with true also counts as close to a
    // win. Both are sent on with step 2, the current quest.
    quest->saveQuestFailure(true);
    quest->saveQuestFailure(false);
    EXPECT_TRUE(quest->isQuestActive());
    EXPECT_EQ(quest->getSessionAttempts(level), 1);
    EXPECT_EQ(quest->getFailedAttempts(level), 2);
    EXPECT_EQ(quest->getCloseToWinAttempts(level), 1);
    EXPECT_THAT(quest->failures, ElementsAre(std::pair(2, true), std::pair(2, false)));
    // The count stands at 1, so the second exit would take it to -1; it stops at 0.
    quest->unregisterQuestAttempt();
    quest->unregisterQuestAttempt();
    EXPECT_EQ(quest->getSessionAttempts(level), 0);
}

TEST_F(SeededQuestTest, ARunStartsOnlyWhenTheServerSaysTheLastIsOverAndTheNextIsDue) {
    struct Case {
        const char* record;
        bool starts;
        bool enabled;
    };
    // A start needs both timers in the record, with the next one at zero or below. A timer left
    // out is not read as zero.
    const Case cases[] = {
        {R"({"cooldownTimer": 0, "nextCooldownTimer": 0})", true, true},
        {R"({"cooldownTimer": 0, "nextCooldownTimer": -30})", true, true},
        {R"({"cooldownTimer": 0, "nextCooldownTimer": 30})", false, false},
        {R"({"cooldownTimer": 0})", false, false},
        {R"({"nextCooldownTimer": 0})", false, false},
        // The old run with no time left: it loads, and its time is up at once.
        {R"({"cooldownTimer": 0, "seed": 28120005, "currentQuest": 4})", false, true},
        {"null", false, false},
    };
    // The quest is reused, so the cases after a start also show that its run does not linger.
    for (const Case& each : cases) {
        quest->starts.clear();
        quest->loadData(run(each.record));
        EXPECT_EQ(!quest->starts.empty(), each.starts) << each.record;
        EXPECT_EQ(quest->isFeatureEnabled(), each.enabled) << each.record;
    }
    // The section's own length is 0, so the default applies: 72 hours, or 259200 seconds. The text
    // keeps counting hours past 24.
    quest->loadData(run(R"({"cooldownTimer": 0, "nextCooldownTimer": 0})"));
    EXPECT_EQ(quest->currentQuest(), 1);
    EXPECT_FALSE(quest->introDisplayed());
    EXPECT_EQ(quest->timeLeft(), SeededQuestModel::DEFAULT_RUN_LENGTH);
    EXPECT_EQ(quest->getTimeLeft(), "72:00:00");
    EXPECT_EQ(quest->levels().size(), 10u);
}

// The server names no run between two runs; only a run that it names and that does not hold up is worth a line.
TEST_F(SeededQuestTest, OnlyARunThatTheServerNamesBadlyIsReported) {
    // Either a seed or a step is enough to name a run, so a record with one and not the other is
    // reported.
    const std::pair<const char*, bool> cases[] = {
        {R"({"cooldownTimer": 0, "nextCooldownTimer": 30})", false},
        {R"({"cooldownTimer": 0})", false},
        {"null", false},
        {R"({"seed": "x", "currentQuest": 2, "cooldownTimer": 600})", true},
        {R"({"seed": 38120005, "cooldownTimer": 600})", true},
        {R"({"currentQuest": 3, "cooldownTimer": 600})", true},
    };
    for (const auto& [record, isReported] : cases) {
        // Captured anew in each pass, so a logged line belongs to the record just loaded.
        testing::internal::CaptureStderr();
        quest->loadData(run(record));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(quest->isFeatureEnabled()) << record;
        EXPECT_EQ(log.find("unsound") != std::string::npos, isReported) << record << ": " << log;
    }
}

TEST_F(SeededQuestTest, ADurationReplacesTheRunLengthAndTimeIsCountedFromTheRecord) {
    // An hour passes before the record comes. The full 90 seconds must still be left, so time runs
    // from the load and not from the making of the quest.
    wait(3600);
    quest->loadData(run(R"({"seed": 28120005, "currentQuest": 4, "cooldownTimer": 90, "duration": 2})"));
    EXPECT_EQ(quest->timeLeft(), 90);
    EXPECT_EQ(quest->runLength(), 2 * SeededQuestModel::SECONDS_PER_DAY);
    // Without a duration in the record, the two days from the load before stay in force.
    quest->loadData(run(R"({"seed": 28120005, "currentQuest": 4, "cooldownTimer": 90})"));
    EXPECT_EQ(quest->runLength(), 2 * SeededQuestModel::SECONDS_PER_DAY);
    quest->loadData(run(R"({"seed": 28120005, "currentQuest": 4, "cooldownTimer": 90, "duration": 0.5})"));
    EXPECT_EQ(quest->runLength(), SeededQuestModel::SECONDS_PER_DAY / 2);
    // 90 seconds less 100 gives -10. The number may fall below zero, while the text stops at zero.
    wait(100);
    EXPECT_EQ(quest->timeLeft(), -10);
    EXPECT_EQ(quest->getTimeLeft(), "00:00:00");
    // A record whose end has passed keeps it in the past.
    quest->loadData(run(R"({"seed": 28120005, "currentQuest": 4, "cooldownTimer": -30})"));
    EXPECT_EQ(quest->timeLeft(), -30);
}

// Whatever duration the record names takes the configured length's place; one that gives no time leaves the default.
TEST_F(SeededQuestTest, AnyDurationTakesTheConfiguredLengthsPlace) {
    std::string config = CONFIG;
    // The search text must match the section's spelling exactly: if it is not found, replace
    // throws std::out_of_range.
    config.replace(config.find(R"("cooldownTimer": 0)"), std::string_view(R"("cooldownTimer": 0)").size(),
                   R"("cooldownTimer": 7200)");
    configure("TEST_QUEST", config);
    // Durations are in days, so 1.5 gives 1.5 * 86400 = 129600 seconds. The last three do not fall
    // back to 7200, because naming a duration is enough to set the configured length aside.
    const std::pair<const char*, int> cases[] = {
        {"", 7200},
        {R"(, "duration": 1.5)", 129600},
        {R"(, "duration": 0)", SeededQuestModel::DEFAULT_RUN_LENGTH},
        {R"(, "duration": -1)", SeededQuestModel::DEFAULT_RUN_LENGTH},
        {R"(, "duration": "x")", SeededQuestModel::DEFAULT_RUN_LENGTH},
    };
    for (const auto& [duration, length] : cases) {
        // A new quest for each case, because a duration outlives the record that brought it.
        const auto fresh = make<TenSteps>();
        fresh->loadData(run(fmt::format(R"({{"cooldownTimer": 0, "nextCooldownTimer": 0{}}})", duration)));
        EXPECT_EQ(fresh->runLength(), length) << duration;
        // One start, sent with the final length, so the duration has to be read before the start
        // goes out.
        EXPECT_THAT(fresh->starts, ElementsAre(length)) << duration;
    }
}

TEST_F(SeededQuestTest, TheTimeUpAlertIsAskedForOnceInAnApplicationRun) {
    // Has to come before the first endRun, or the alert would go unheard.
    listenFor(OpenAlertEvent::QUEST_OVER_ALERT);
    quest->loadData(run(R"({"seed": 28120005, "currentQuest": 4, "cooldownTimer": 90})"));
    quest->endRun(2);
    // Loading the run again must not make the alert due once more.
    quest->loadData(run(R"({"seed": 28120005, "currentQuest": 4, "cooldownTimer": 90})"));
    quest->endRun(2);
    EXPECT_THAT(heard, ElementsAre("questOverAlert"));
    EXPECT_EQ(quest->cooldown(), -1);
}

TEST_F(SeededQuestTest, TheGateFollowsTheSectionTheFirstSessionAndTheLowestLevel) {
    // The first check shows that this record is sound, so it is not what closes the gate.
    const char* record = R"({"seed": 28120005, "currentQuest": 4, "cooldownTimer": 90})";
    quest->loadData(run(record));
    EXPECT_TRUE(quest->isFeatureEnabled());
    // Takes effect at once, without another load.
    quest->manualDisable = true;
    EXPECT_FALSE(quest->isFeatureEnabled());

    configure("TEST_QUEST", R"({"enabled": true, "minLevel": 30})");
    quest->loadData(run(record));
    EXPECT_FALSE(quest->isFeatureEnabled());
    configure("TEST_QUEST", "null");
    quest->loadData(run(record));
    EXPECT_FALSE(quest->isFeatureEnabled());
}

/// The quests of the game data itself, in the band of every player.
TEST_F(SeededQuestTest, TheConfiguredQuestsDrawLevelsThatExistForEveryPlayer) {
    // These rows are named "row_1" to "row_5", unlike the "l_" rows of the fixture's section.
    const Value& section = Context::config()["DAILY_QUESTS"];
    ASSERT_TRUE(section["enabled"].toBool());
    const int highest = Context::levelsModel().maxLevel();
    for (const char* category : {"easy", "medium", "hard"}) {
        EXPECT_GE(section["levelPool"][category].size(), 25u) << category;
        for (const Value& level : section["levelPool"][category].items())
            EXPECT_TRUE(Context::levelsModel().getLevel(level.toInt())) << category << " " << level.toText();
    }
    // The highest player level covered so far. Starting from 0 makes the first band begin at 1,
    // and each later one has to begin right after the last, as 21 follows 20 in the fixture's
    // section, with no gap or overlap.
    int covered = 0;
    for (const Value& band : section["difficultyProbability"].items()) {
        EXPECT_EQ(band["range"][0].toInt(), covered + 1);
        covered = band["range"][1].toInt();
        for (int row = 1; row <= 5; ++row) {
            // If all three weights were zero, the step would have no pool to draw from.
            const Value& weights = band["row_" + std::to_string(row)];
            EXPECT_GT(weights[0].toInt() + weights[1].toInt() + weights[2].toInt(), 0);
        }
    }
    // The last band must reach the highest level there is, or the players furthest on would belong
    // to no band.
    EXPECT_GE(covered, highest);
    // The lowest band plays only the first pool, which holds beginners' levels.
    const Value& lowest = section["difficultyProbability"][0];
    // Compared as text, so a fourth weight would fail here too.
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(json::write(lowest["row_" + std::to_string(row)]), "[1,0,0]");
    for (const Value& level : section["levelPool"]["easy"].items())
        EXPECT_LE(level.toInt(), 70);
    EXPECT_EQ(section["rewards"].size(), 25u);
}

} // namespace
} // namespace lumbrook
