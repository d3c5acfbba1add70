#pragma once

#include "platform/data/Record.h"

namespace lumbrook {

/// One step of a generated player's run: from `time` seconds left on, it shows these totals.
struct TourneyProgressEntry {
    int time = 0;
    int stars = 0;
    int level = 0;
    int starsDistance = 0; // For a chaser: how far behind the player it stays.
    RECORD_FIELDS(time, stars, level, starsDistance)
};

/// One player of the tournament's standings: the player, or one played by the game from the run's seed.
struct TourneyUserVO {
    std::string userId;
    std::string username;
    std::string photoPath;
    int stars = 0;
    int starsDistance = 0;
    int rank = 0; // From 1, as last computed; 0 before that.
    int level = 0;
    bool isChaser = false;
    std::vector<TourneyProgressEntry> progress; // Empty for the player.
    RECORD_FIELDS(userId, username, photoPath, stars, starsDistance, rank, level, isChaser, progress)
};

/// What the statistics hear of an ended run.
struct TourneyFinalStats {
    struct Place {
        int rank = 0;
        int stars = 0;
        RECORD_FIELDS(rank, stars)
    };
    std::vector<Place> leaderboard; // The generated players, in the server's order.
    int player_place = 0;
    int player_stars = 0;
    int player_start_level = 0;
    int player_finish_level = 0;
    int player_passed_levels = 0;
    RECORD_FIELDS(leaderboard, player_place, player_stars, player_start_level, player_finish_level,
                  player_passed_levels)
};

} // namespace lumbrook
