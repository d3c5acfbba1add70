#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

/// Presents a run of the treasure hunt, the treasure climb or the treasure chests: what to do, the time left and what
/// it pays. It takes a QuestIntroData. Continue leads to the hunt's or the climb's screen, or to the next chest level.
class QuestIntroPanel : public Panel {
public:
    void close(Action onClose = {}) override;

protected:
    void createChildren() override;

private:
    void createRewards(const ViewBuilder& ui, const Ref<DisplayObject>& holder);
    void createChests(const ViewBuilder& ui);
    void updateTimer();
    void onContinue();
    void playChestLevel();

    int _questType = 0;
    Ref<TextField> _txtTimer;
};

} // namespace lumbrook
