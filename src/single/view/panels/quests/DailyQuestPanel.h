#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

class DailyQuestAvatar;

/// The daily quest's path of 25 steps, with the player on today's step and one thing to buy: a skip of the step
/// while it is open, or of the wait for the next one.
class DailyQuestPanel : public Panel {
protected:
    void createChildren() override;

private:
    void refresh();
    void createPath();
    void createSteps();
    void createAvatar();
    void showState();
    void updateDaysLeft();
    void updateTimer();
    void setButtonsEnabled(bool enabled);
    void openQuestSlots();
    void tellMissedDays();

    void onReset();
    void onLevelSkipped();
    void onWaitingSkipped();
    void onPlay();
    void onSkipLevel();
    void onSkipWaiting();
    /// Before a purchase at a booster's price: whether the coins cover it, telling the player when not.
    bool canPay(std::string_view booster);

    ViewBuilder _ui{this, "DailyQuestPanel"};
    Ref<Sprite> _greenPath;
    Ref<Sprite> _steps;
    Ref<DailyQuestAvatar> _avatar;
    Ref<Button> _playButton;
    Ref<Button> _purchaseButton;
    Ref<TextField> _txtCost;
    Ref<TextField> _txtDays;
    Ref<DisplayObject> _timeSupport;
    Ref<TextField> _txtTimer;
};

} // namespace lumbrook
