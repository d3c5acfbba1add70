#include "single/model/vos/FriendVO.h"

#include <algorithm>

namespace lumbrook {

FriendVO::FriendVO(const Value& source) {
    readFields(source);
    if (source["levelNums"]) {
        processLevelsData(source);
        return;
    }
    int levelNo = 0;
    for (const Value& score : source["highScores"].items())
        highScores.set(++levelNo, score.toInt());
}

int FriendVO::levelsReached() const {
    return highScores.entries().empty() ? 0 : highScores.entries().rbegin()->first;
}

int FriendVO::levelsWon() const {
    return static_cast<int>(
        std::ranges::count_if(highScores.entries(), [](const auto& entry) { return entry.second > 0; }));
}

} // namespace lumbrook
