#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

struct TouchEvent;

/// The mystery box at the start of a level: one random booster for a fixed price. The level is paused until the box
/// has opened, the player declines or the time to decide runs out.
class NeedBoostPanel : public Panel {
public:
    void close(Action onClose = {}) override;

protected:
    void createChildren() override;

private:
    void onTouch(const TouchEvent& event);
    void onBuy();
    void showPrize(const std::string& booster);

    int _cost = 0;
    Ref<Button> _buyButton;
    Ref<AnimationClip> _box;
    Ref<DisplayObject> _catcher; // Takes the taps around the panel.
};

} // namespace lumbrook
