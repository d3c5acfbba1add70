/*
 * Fills a friend's per-level records from a server entry, whose lists either run parallel to
 * "levelNums" or already stand in level order, and derives progress from the high scores.
 */
#include "single/model/vos/FriendVO.h"

#include <algorithm>

namespace lumbrook {

FriendVO::FriendVO(const Value& source) {
    readFields(source);
    if (source["levelNums"]) {
        processLevelsData(source);
        return;
    }
    // Already by level: entry i is level i + 1.
    for (const auto& [name, list] : {std::pair{"highScores", &highScores},
                                     {"levelStars", &levelStars},
                                     {"levelFails", &levelFails},
                                     {"fuuuFactor", &fuuuFactor},
                                     {"levelWins", &levelWins}}) {
        int levelNo = 0;
        for (const Value& entry : source[name].items())
            list->set(++levelNo, entry.toInt());
    }
}

// The map is sorted by level, and zeros stay as entries: scores 500, 0, 300, 0 give 4 here but 2
// in levelsWon().
int FriendVO::levelsReached() const {
    return highScores.entries().empty() ? 0 : highScores.entries().rbegin()->first;
}

int FriendVO::levelsWon() const {
    return static_cast<int>(
        std::ranges::count_if(highScores.entries(), [](const auto& entry) { return entry.second > 0; }));
}

} // namespace lumbrook
