#pragma once

#include "single/view/screens/TreasureScreen.h"

namespace lumbrook {

/// The map of the treasure hunt: ten steps along a path that scrolls up to the chest.
class TreasureHuntScreen : public TreasureScreen {
public:
    TreasureHuntScreen();

protected:
    SeededQuestModel& model() const override;
    int mapId() const override;
    void subscribe() override;
};

} // namespace lumbrook
