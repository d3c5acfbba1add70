#pragma once

#include "single/model/vos/GameEndData.h"
#include "single/view/panels/level/LevelPanel.h"

namespace lumbrook {

/// Shows how an attempt ended, from its GameEndData, with the one thing to do next: share, go on or try again.
class LevelEndPanel : public LevelPanel {
public:
    /// Also settles the quest or the chest that the level belonged to.
    void close(Action onClose = {}) override;

protected:
    void createChildren() override;

private:
    bool isWon() const;
    bool isStepOf(int questType) const { return _result.isQuest && _result.questType == questType; }
    void createActionButton(const ViewBuilder& ui);

    void onShare();
    void onContinue();
    void onTryAgain();
    void onTreasureClimbFailure();
    static void awardChestPrize();
    static bool onOffline();

    GameEndData _result;
};

} // namespace lumbrook
