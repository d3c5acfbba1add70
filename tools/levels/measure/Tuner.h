#pragma once

#include "data/Calibration.h"
#include "data/Levels.h"
#include "measure/Trial.h"

namespace lumbrook::levels {

/// The share of its games that the bot should win at a level.
struct Target {
    double least = 0;
    double aim = 0;
    double most = 0;

    static Target of(const bake::Level& level, bool followsHardLevel);
    bool isMetBy(const bake::Calibration& row) const;
    /// Met with room to spare, so that the games of other seeds are likely to meet it too.
    bool isSurelyMetBy(const bake::Calibration& row) const;
};

/// Changes whenever anything is changed that the level's author wrote.
std::string fingerprintOf(const bake::Level& level);

/// Finds the shots and star scores of one level.
///
/// Surveys tell how many shots the bot needs, and so how often it would win with any number. The numbers chosen from
/// them are then played for real on other seeds. If that misses the target, more surveys and a new check follow.
class Tuner {
public:
    static constexpr int CHECK_GAMES = 40;

    Tuner(const bake::Level& level, Target target, Player player)
        : _level(level), _target(target), _player(std::move(player)) {}

    /// The last row tried, when none has met the target.
    bake::Calibration tune();
    /// The row with the results of new games, on consecutive seeds.
    bake::Calibration check(bake::Calibration row, std::uint64_t firstSeed, int games = CHECK_GAMES) const;

private:
    void survey(int games);
    double winRateWith(int shots) const;
    int chooseShots() const;
    bake::Calibration chooseRow() const;

    const bake::Level& _level;
    Target _target;
    Player _player;
    std::vector<Outcome> _surveys;
    std::vector<bake::Calibration> _misses;
};

} // namespace lumbrook::levels
