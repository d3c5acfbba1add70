/*
 * Builds the shortage pop-up in its cash or coin wording and pauses the game once it is built. The
 * player either cancels or goes on to the currency panel, which gets the same start object.
 */
#include "single/view/alerts/shop/NoCurrencyAlert.h"

#include "core/managers/LayoutManager.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/model/GameModel.h"
#include "single/model/UserModel.h"

namespace lumbrook {

void NoCurrencyAlert::createChildren() {
    // Anything but the cash currency falls back to the coin wording: "coins" gives
    // alert_noCoins_title and button_addCoins.
    const bool isCash = initObj.get<std::string>() == UserModel::CASH_CURRENCY;
    const auto ui = createFrame("NoCurrencyAlert", lang(isCash ? "alert_noCash_title" : "alert_noCoins_title"),
                                lang(isCash ? "alert_noCash_body" : "alert_noCoins_body"));
    // The frame is the out-of-moves alert's, which this alert stands in for when the player is short of coins.
    if (support)
        LayoutManager::apply(support, "OutOfMovesAlert.support");
    setIcon("panels/sad", ui.key("icon"));
    ui.button("addCurrencyButton", "panels/playOnButton", {this, &NoCurrencyAlert::onAddCurrency},
              lang(isCash ? "button_addCash" : "button_addCoins"));
    ui.button("cancelButton", "panels/inviteAllButton", closeAction(), lang("button_cancel"));
    Alert::createChildren();
    Context::gameModel().pauseGame();
}

void NoCurrencyAlert::onAddCurrency() {
    // Passing initObj on unchanged tells the panel which currency was short.
    openPanel(OpenPanelEvent::ADD_CURRENCY_PANEL, initObj);
    close();
}

} // namespace lumbrook
