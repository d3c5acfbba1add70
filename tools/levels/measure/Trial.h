#pragma once

#include "platform/data/Value.h"

namespace lumbrook::levels {

/// One game of the bot at a level, as a player's first attempt.
struct Trial {
    enum class Kind {
        Real,   // With the level's own shots, to the end.
        Survey, // With more shots than it can need, to see how many it takes. Spare ones are not fired.
    };

    Kind kind = Kind::Real;
    std::uint64_t seed = 0;
};

struct Outcome {
    bool isWon = false;
    int shotsNeeded = 0; // The fewest that would have done, of a survey that was won.
    int score = 0;
    int stars = 0;
};

/// Plays a level record. Throws when the game fails or gets stuck.
using Player = std::function<Outcome(const Value& record, Trial trial)>;

} // namespace lumbrook::levels
