#include "data/Calibration.h"
#include "data/JsonSource.h"
#include "data/Levels.h"
#include "measure/Tuner.h"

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

} // namespace
} // namespace lumbrook::bake
