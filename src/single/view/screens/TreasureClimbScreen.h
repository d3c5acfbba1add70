#pragma once

#include "single/view/screens/TreasureScreen.h"

namespace lumbrook {

/// The mountain of the treasure climb: five steps up to the chest at the summit. A lost step sends the climb back to
/// its foot, which the screen plays on its steps.
class TreasureClimbScreen : public TreasureScreen {
public:
    /// The climb's one picture comes after the hunt's three.
    static constexpr int MAP_ID_OFFSET = 3;

    TreasureClimbScreen();

protected:
    SeededQuestModel& model() const override;
    int mapId() const override;
    void subscribe() override;
    bool isEndDue() const override;
    void beforeClaim() override;

private:
    void onReset();
};

} // namespace lumbrook
