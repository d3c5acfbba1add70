#pragma once

#include "standin/server/Player.h"

namespace lumbrook::standin {

struct LevelResult {
    int score = 0;
    int stars = 0;
    int fails = 0;
    int closeCalls = 0;
    int wins = 0;
    RECORD_FIELDS(score, stars, fails, closeCalls, wins)
};

/// How far a player has come: the best result of each level, their experience and the tutorials they have seen.
struct Progress {
    static constexpr const char* NAME = "progress";

    std::vector<LevelResult> levels; // By level number minus 1.
    int points = 0;
    std::map<std::string, bool> tutorials;
    RECORD_FIELDS(levels, points, tutorials)

    /// Makes room for it when it was never played.
    LevelResult& level(int levelNo);
    int maxCompletedLevel() const;
};

/// Marks levels 1 to `levelsWon` as won with two stars and their tutorials as seen. It pays no prizes.
void seedProgress(Player& player, int levelsWon);

} // namespace lumbrook::standin
