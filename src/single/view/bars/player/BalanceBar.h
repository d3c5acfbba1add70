#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Button;
class ViewBuilder;

/// What the bars of the player's balances share.
class BalanceBar : public Sprite {
protected:
    /// Runs `refresh` now and whenever the player's record changes.
    void followUserData(const Action& refresh);

    /// The picture behind every balance.
    static constexpr std::string_view BACKGROUND_TEXTURE = "bars/coinsBar";

    /// Makes a touch anywhere on the background, laid out as `element`, a press of the button.
    static void widenButton(Button& button, const ViewBuilder& ui, std::string_view element,
                            const DisplayObject& background);
    /// Tells a player who is offline, or has no account yet, that the shop is out of reach.
    static void openShop(const char* currency);
};

} // namespace lumbrook
