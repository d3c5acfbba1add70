#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Button;

/// What the bars of the player's balances share.
class BalanceBar : public Sprite {
protected:
    /// Runs `refresh` now and whenever the player's record changes.
    void followUserData(const Action& refresh);

    /// Makes a touch anywhere on `area` a press of the button.
    static void widenButton(Button& button, const DisplayObject& area);
    /// Tells a player who is offline, or has no account yet, that the shop is out of reach.
    static void openShop(const char* currency);
};

} // namespace lumbrook
