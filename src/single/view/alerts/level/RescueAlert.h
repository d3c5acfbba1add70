#pragma once

#include "single/view/alerts/level/LevelAlert.h"

namespace lumbrook {

/// Offers a booster that saves a level which is otherwise lost.
class RescueAlert : public LevelAlert {
protected:
    struct Offer {
        const char* layoutKey;
        const char* texts; // With "_title" and "_body" appended, the keys of its texts.
        const char* icon;  // None when the alert shows none.
        const char* helper;
        const char* buttonText;
        std::string_view ending;  // When the player declines.
        bool startsEngine = true; // Once bought, the board runs again.
        bool retries = false;     // A failed purchase gives the button back a little later.
        bool showsBalance = true;
        bool showsLocksCurrency = false; // The symbol of the currency that unlocks things, whatever the booster costs.
    };

    explicit RescueAlert(const Offer& offer) : _offer(offer) {}

    void createChildren() override;

private:
    void onBuy();

    Offer _offer;
    Ref<Button> _buyButton;
};

} // namespace lumbrook
