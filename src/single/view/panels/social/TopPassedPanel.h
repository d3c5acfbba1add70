#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

class TopPassedSlot;
struct FriendVO;

/// A level's score list, in which the player's row climbs past those it has overtaken. Opened with a GameEndData.
class TopPassedPanel : public Panel {
public:
    /// Ends the climb where it stands: the slide, the swaps, the pulse and what is still to come.
    void close(Action onClose = {}) override;

protected:
    void createChildren() override;
    void onPlaced() override;

private:
    void createTop(int stars);
    void createRows(std::vector<Ref<FriendVO>> scores, int level);
    double columnTarget(int place, int rowsBelow) const;
    void passNext();

    Ref<Sprite> _column;
    Ref<TopPassedSlot> _mine;
    std::vector<Ref<TopPassedSlot>> _toPass; // The next one last.
};

} // namespace lumbrook
