#pragma once

#include "platform/data/Value.h"
#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

class Map3;

/// The treasure chests on the player's next levels.
class ChestsModel : public Object { // UNBUILT
public:
    void loadData(const Value&) {}
    bool isFeatureEnabled() const { return false; }
    bool isQuestActive() const { return false; }
    bool introDisplayed() const { return true; }
    int timeLeft() const { return 0; }
    int getCurrentQuestLevel() const { return 0; }
    void updateChests() {}
    void createChildren(Map3&) {}
    void positionBarricade(Point) {}
    void updateChestLevels() {}
    void endFeature() {}
    void registerQuestAttempt() {}
    void saveQuestProgress() {}
    void saveQuestFailure(bool) {}
    void awardPrize() {}
};

} // namespace lumbrook
