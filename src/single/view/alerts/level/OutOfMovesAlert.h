#pragma once

#include "platform/tween/Timer.h"
#include "single/view/alerts/level/LevelAlert.h"

namespace lumbrook {

struct PanelEvent;

/// Offers more shots, for coins or an advert, when they have run out. Declining, or letting its countdown run out, ends
/// the attempt. The countdown stands still while the player is fetching coins.
class OutOfMovesAlert : public LevelAlert {
protected:
    void createChildren() override;

private:
    void createOffer(const ViewBuilder& ui);

    void resumeCountdown();
    void onTick();

    void onBuy();
    bool buyMoves(bool isAfterPayment = false);
    void waitForCoins();
    void onPanelClosed(const PanelEvent& event);
    void stopWaitingForCoins();
    void onAdvert();
    void onDecline();

    Ref<Button> _buyButton;
    Ref<Button> _advertButton;
    Ref<TextField> _txtTimer;
    Timer _countdown;
    int _secondsLeft = 0;           // 0 once the countdown is over or has been dropped.
    std::string_view _awaitedPanel; // The pop-up whose closing means that no coins are coming.
    bool _hasWarnedOfFall = false;
};

} // namespace lumbrook
