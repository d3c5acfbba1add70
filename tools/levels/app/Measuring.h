#pragma once

#include "Support.h"

namespace lumbrook::levels {

struct MeasuringOptions {
    bake::Path folder;        // Of the levels and their table.
    std::vector<int> numbers; // Empty for all.
    int jobs = 1;
    bool recheck = false;
    int games = 0; // A level, in an audit.
    std::uint64_t seed = 0;
};

/// Tunes the levels that are named, changed or off target, and writes the table after each. With `recheck` every other
/// row is played again, and tuned if it no longer holds. True when all have met their targets.
bool calibrate(const MeasuringOptions& options);

/// Plays the table's numbers on other seeds and reports, changing nothing. True when every game ran its course, every
/// win earned a star, and each class of levels as a whole met its target.
bool audit(const MeasuringOptions& options);

} // namespace lumbrook::levels
