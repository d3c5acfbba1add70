#include "data/Calibration.h"
#include "data/JsonSource.h"
#include "data/Levels.h"
#include "measure/Tuner.h"
#include "single/model/levels/Serializer.h"

#include <gmock/gmock.h>

namespace lumbrook::bake {
namespace {

/// The game's own levels and configuration, as they are in the sources.
class CampaignTest : public testing::Test {
protected:
    const Path content = LUMBROOK_SOURCES "/content";
    const std::map<int, Level> levels = readLevelSources(content / "levels");
    const CalibrationTable table = readCalibration(content / "levels");
    const Value config = JsonFolder(content / "config").merged();
    const int lastLevel = levels.rbegin()->first;

    bool isMeasured(const Level& level) const { return !level.settings.has("bubbles") || level.stars.empty(); }

    /// The levels that a tutorial belongs to, by the number in its id ("level12_1_extraTime").
    std::set<int> lessons() const {
        std::set<int> numbers;
        for (const Value& row : config["TUTORIALS"].items())
            numbers.insert(std::stoi(row["id"].toText().substr(std::string_view("level").size())));
        return numbers;
    }
};

TEST_F(CampaignTest, EveryLevelIsMeasuredAsItStandsAndMeetsItsTarget) {
    EXPECT_EQ(std::ssize(levels), lastLevel) << "a level is missing";
    for (const auto& [number, level] : levels) {
        if (!isMeasured(level))
            continue;
        const std::string renew = fmt::format("level {}: renew it with `lumbrook-levels calibrate {}`", number, number);
        ASSERT_TRUE(table.contains(number)) << renew;
        const Calibration& row = table.at(number);
        EXPECT_EQ(row.fingerprint, levels::fingerprintOf(level)) << renew;
        const bool followsHardLevel = levels.contains(number - 1) && levels.at(number - 1).settings["hard"];
        EXPECT_TRUE(levels::Target::of(level, followsHardLevel).isMetBy(row))
            << renew << " (won " << row.wins << " of " << row.games << ")";
    }
}

// A lesson shows its element off on a board of its own shape. The opening's thirty are drawn together and may look
// alike; every later lesson differs from each other one in a good many cells.
TEST_F(CampaignTest, EveryLaterLessonHasAnOutlineOfItsOwn) {
    constexpr int FIRST_LATER_LESSON = 31;
    constexpr std::size_t LEAST_DIFFERENCE = 8; // Cells that are on one board and not on the other.
    const auto outline = [&](int number) {
        std::set<std::pair<std::size_t, std::size_t>> cells;
        const Level& level = levels.at(number);
        for (std::size_t row = 0; row < level.rows.size(); ++row)
            for (std::size_t column = 0; column < level.rows[row].size(); ++column)
                if (level.rows[row][column] != "-")
                    cells.emplace(row, column);
        return cells;
    };
    const std::set<int> lessonLevels = lessons();
    for (auto one = lessonLevels.begin(); one != lessonLevels.end(); ++one) {
        for (auto other = std::next(one); other != lessonLevels.end(); ++other) {
            if (*other < FIRST_LATER_LESSON || !levels.contains(*one) || !levels.contains(*other))
                continue;
            std::vector<std::pair<std::size_t, std::size_t>> difference;
            std::ranges::set_symmetric_difference(outline(*one), outline(*other), std::back_inserter(difference));
            EXPECT_GE(difference.size(), LEAST_DIFFERENCE) << "levels " << *one << " and " << *other << " look alike";
        }
    }
}

// What a lesson brings in has to come back, among other things, for what it taught to be worth learning. A flower that
// turns the other way is still a flower.
TEST_F(CampaignTest, EveryElementThatALessonBringsInComesBackOften) {
    constexpr int LEAST_RETURNS = 5;
    const std::set<int> lessonLevels = lessons();
    std::map<BubbleTypes::Type, int> firstLevels;
    std::map<BubbleTypes::Type, int> returns;
    for (const auto& [number, level] : levels) {
        std::set<BubbleTypes::Type> elements;
        for (const std::vector<std::string>& row : level.rows)
            for (const std::string& code : row)
                if (const BubbleTypes::Type type = Serializer::slotOf(code).type();
                    !type.empty() && type != BubbleTypes::NORMAL_TYPE)
                    elements.insert(type == BubbleTypes::FLOWER_COUNTER_TYPE ? BubbleTypes::FLOWER_TYPE : type);
        for (const BubbleTypes::Type element : elements)
            if (!firstLevels.try_emplace(element, number).second)
                ++returns[element];
    }
    ASSERT_TRUE(firstLevels.contains(BubbleTypes::COLLECT_HEX_TYPE));
    for (const auto& [element, number] : firstLevels) {
        if (!lessonLevels.contains(number))
            continue;
        EXPECT_GE(returns[element], LEAST_RETURNS) << element << ", which level " << number << " brings in";
    }
}

// A quest's step is drawn from the pool that its difficulty names, so an easy pool must be easier than a medium one
// and that than a hard one, by how often the bot wins their levels. A lesson is no quest: its tutorial would not show.
TEST_F(CampaignTest, QuestPoolsHoldNoLessonAndGrowHarderFromEasyToHard) {
    constexpr double LEAST_STEP = 0.1; // Of the share of games won, from one pool to the next.
    const std::set<int> lessonLevels = lessons();
    ASSERT_TRUE(lessonLevels.contains(9));
    for (const char* quest : {"DAILY_QUESTS", "TREASURE_HUNT", "TREASURE_CLIMB"}) {
        SCOPED_TRACE(quest);
        double easierRate = 1 + LEAST_STEP;
        std::set<int> pooled;
        for (const char* pool : {"easy", "medium", "hard"}) {
            const Value::List& numbers = config["CONFIG"][quest]["levelPool"][pool].items();
            ASSERT_FALSE(numbers.empty()) << pool;
            double games = 0;
            double wins = 0;
            for (const Value& number : numbers) {
                EXPECT_FALSE(lessonLevels.contains(number.toInt())) << pool << " holds the lesson " << number.toInt();
                EXPECT_TRUE(pooled.insert(number.toInt()).second) << number.toInt() << " is in two pools";
                ASSERT_TRUE(table.contains(number.toInt())) << pool << " holds the unmeasured " << number.toInt();
                games += table.at(number.toInt()).games;
                wins += table.at(number.toInt()).wins;
            }
            EXPECT_LE(wins / games, easierRate - LEAST_STEP) << pool << " is no harder than the pool before it";
            easierRate = wins / games;
        }
    }
}

// A player who never pays waits for gates and lives, gets help with a level that keeps beating them, and goes on
// being rewarded for experience.
TEST_F(CampaignTest, APlayerWhoNeverPaysCanGoOnToTheLastLevel) {
    for (const Value& gate : config["LOCKS"].items()) {
        EXPECT_GT(gate["cooldown"].toInt(), 0) << "the gate at level " << gate["level"].toInt();
        EXPECT_LE(gate["level"].toInt(), lastLevel);
    }

    std::vector<bool> isHelped(lastLevel + 1);
    for (const Value& segment : config["CONFIG"]["RIG_SYSTEM_SEGMENTS"].items())
        for (int number = segment["levelsRange"][0].toInt();
             number <= std::min(lastLevel, segment["levelsRange"][1].toInt()) && !segment["attempts"].items().empty();
             ++number)
            isHelped[number] = true;
    for (const auto& [number, level] : levels)
        EXPECT_TRUE(!level.settings["enableRig"] || isHelped[number]) << "level " << number << " has no assistance";

    // A win brings a tenth of its score. Even three stars on every level do not use up the table.
    double points = 0;
    for (const auto& [number, level] : levels)
        points += recordOf(level, table.contains(number) ? &table.at(number) : nullptr)[3]["score"].toNumber() / 10;
    const Value::List& experience = config["EXPERIENCE_LEVELS"].items();
    ASSERT_FALSE(experience.empty());
    EXPECT_LT(points, experience.back()[0].toNumber());

    for (const Value& booster : config["HELPERS"].items())
        EXPECT_LE(booster[5].toInt(), lastLevel) << booster[0].toText();
}

// A player who never pays meets every feature before the first gate: the timed quests, the tournament and the keys, and
// the slot machine through the spins that the daily quest pays, since its free spin of the day is the lounge's.
TEST_F(CampaignTest, EveryFeatureComesBeforeTheFirstGate) {
    const Value& settings = config["CONFIG"];
    int firstGate = lastLevel;
    for (const Value& gate : config["LOCKS"].items())
        firstGate = std::min(firstGate, gate["level"].toInt());
    for (const char* feature : {"TOURNEY", "TREASURE_HUNT", "TREASURE_CLIMB", "CHESTS", "DAILY_QUESTS", "KEYS"}) {
        EXPECT_TRUE(settings[feature]["enabled"].toBool()) << feature;
        EXPECT_LT(settings[feature]["minLevel"].toInt(), firstGate) << feature;
    }
    int spins = 0;
    for (const Value& step : settings["DAILY_QUESTS"]["rewards"].items())
        for (const Value& reward : step["reward"].items())
            spins += reward["spins"].toInt();
    EXPECT_GT(spins, 0) << "the slot machine comes to lounge members alone";
    EXPECT_GT(settings["FREE_LIFE_TIME"].toInt(), 0) << "lives never grow back";
}

} // namespace
} // namespace lumbrook::bake
