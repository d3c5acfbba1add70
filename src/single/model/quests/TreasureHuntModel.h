#pragma once

#include "single/model/quests/SeededQuestModel.h"

namespace lumbrook {

/// Ten levels on a treasure map, against the clock.
class TreasureHuntModel : public SeededQuestModel { // UNBUILT
public:
    static constexpr int QUESTS_MAX = 10;

    TreasureHuntModel()
        : SeededQuestModel(
              {.configKey = "TREASURE_HUNT", .questsMax = QUESTS_MAX, .eventType = 1, .mapCount = 3, .rowKey = "l_"}) {}

    int mapId() const { return 1; }
};

} // namespace lumbrook
