#pragma once

#include "single/model/quests/SeededQuestModel.h"

namespace lumbrook {

/// One level a day, for a week of growing rewards.
class DailyQuestModel : public SeededQuestModel { // UNBUILT
public:
    bool isDailyQuestFeatureEnabled() const { return false; }
    bool isLevelActive() const { return true; }
    /// The slot machine's spins won on the quest.
    int freeSpins() const { return _freeSpins; }
    void setFreeSpins(int spins) { _freeSpins = spins; }

private:
    int _freeSpins = 0;
};

} // namespace lumbrook
