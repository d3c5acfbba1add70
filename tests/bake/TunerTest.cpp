#include "measure/Tuner.h"

#include <gmock/gmock.h>

namespace lumbrook::levels {
namespace {

std::uint64_t mixed(std::uint64_t seed) {
    seed = (seed ^ (seed >> 30)) * 0xbf58476d1ce4e5b9;
    seed = (seed ^ (seed >> 27)) * 0x94d049bb133111eb;
    return seed ^ (seed >> 31);
}

/// A level that the bot wins with 9 shots less than half the time and with 10 almost always: no number of shots
/// holds it between 50 and 90 %, and twenty games of the tenth shot often look as if it did.
Outcome play(const Value& record, Trial trial) {
    constexpr std::array NEEDED_BY_TWENTIETHS = {8, 8, 8, 8, 9, 9, 9, 9, 9, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 12};
    const int needed = NEEDED_BY_TWENTIETHS[mixed(trial.seed) % 20];
    const int shots = trial.kind == Trial::Kind::Survey ? 70 : record[3]["bubbles"].toInt();
    const bool isWon = needed <= shots;
    return {.isWon = isWon, .shotsNeeded = needed, .score = isWon ? 3000 : 0, .stars = isWon ? 1 : 0};
}

// Games are chance, so a false row may still slip through now and then; twenty games let most of them through.
TEST(TunerTest, ALevelThatNoShotsHoldIsToldOffTargetRatherThanKeptOnLuckyGames) {
    bake::Level level{.number = 31, .settings = Value::object({{"tasks", Value::list()}})};
    level.rows = {{"1", "1", "2", "2", "3", "3", "3", "2", "2", "1", "1"}};
    const Target target = Target::of(level, false);
    std::vector<std::string> kept;
    for (int number = 31; number < 41; ++number) {
        level.number = number;
        if (const bake::Calibration row = Tuner(level, target, play).tune(); target.isMetBy(row))
            kept.push_back(fmt::format("level {}: {} shots, won {} of {}", number, row.shots, row.wins, row.games));
    }
    EXPECT_LE(kept.size(), 1u) << testing::PrintToString(kept);
}

} // namespace
} // namespace lumbrook::levels
