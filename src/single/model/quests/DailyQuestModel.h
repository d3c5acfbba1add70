#pragma once

#include "single/model/quests/SeededQuestModel.h"

namespace lumbrook {

/// One level a day, for a week of growing rewards.
class DailyQuestModel : public SeededQuestModel { // UNBUILT
public:
    bool isDailyQuestFeatureEnabled() const { return false; }
    bool isLevelActive() const { return true; }
};

} // namespace lumbrook
