#pragma once

#include "single/model/quests/SeededQuestModel.h"

namespace lumbrook {

/// Five levels to be won in a row.
class TreasureClimbModel : public SeededQuestModel { // UNBUILT
public:
    static constexpr int QUESTS_MAX = 5;

    TreasureClimbModel()
        : SeededQuestModel(
              {.configKey = "TREASURE_CLIMB", .questsMax = QUESTS_MAX, .eventType = 2, .mapCount = 1, .rowKey = "l_"}) {
    }

    int mapId() const { return 1; }
};

} // namespace lumbrook
