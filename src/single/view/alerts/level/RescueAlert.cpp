/*
 * Turns the Offer that a subclass passes in into a pop-up with an end button and, if the booster
 * is found, a buy button. Buying goes through useHelper(), and success leads to restartBoard() or
 * resumeLevel(); the end button hands the offer's ending to endLevel().
 */
#include "single/view/alerts/level/RescueAlert.h"

#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/model/HelpersModel.h"
#include "single/model/UserModel.h"

namespace lumbrook {

namespace {

constexpr Duration RETRY_DELAY = milliseconds(500);

} // namespace

void RescueAlert::createChildren() {
    const std::string texts = _offer.texts;
    const auto ui = createFrame(_offer.layoutKey, lang(texts + "_title"), lang(texts + "_body"));
    if (_offer.icon)
        setIcon(_offer.icon, ui.key("icon"));
    ui.button("endButton", "panels/inviteAllButton", {this, [this] { endLevel(_offer.ending); }},
              lang("button_endGame"));

    // Without a helper there is no buy button and _buyButton stays unset; onBuy() relies on being
    // reachable only through that button.
    if (const auto helper = Context::helpersModel().getHelper(_offer.helper)) {
        _buyButton = ui.button("buyButton", "panels/playOnButton", {this, &RescueAlert::onBuy},
                               lang(_offer.buttonText, helper->cost));
        // The override changes the symbol only; the price is still the helper's cost.
        const std::string& currency = _offer.showsLocksCurrency ? UserModel::LOCKS_CURRENCY : helper->currency;
        ui.decoration("coinSymbol", currency == UserModel::CASH_CURRENCY ? "bars/cash" : "bars/coin");
        if (_offer.showsBalance)
            createBalance(ui, *helper);
    }
    Alert::createChildren();
}

void RescueAlert::onBuy() {
    if (_offer.retries)
        _buyButton->setEnabled(false);
    // A failed purchase leaves the alert open, so the player can still end the level.
    if (!Context::helpersModel().useHelper(_offer.helper)) {
        if (_offer.retries)
            delayedCall(RETRY_DELAY, {this, [this] { _buyButton->setEnabled(true); }});
    } else if (_offer.startsEngine) {
        restartBoard();
    } else {
        resumeLevel();
    }
}

} // namespace lumbrook
