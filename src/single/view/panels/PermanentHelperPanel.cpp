/*
 * Builds a shop panel for one booster out of the HelperVO it was opened with, then carries out the
 * purchase. The booster's name picks the texts and the picture, its currency picks the price
 * symbol, and its minimum level decides whether the buy button works. A tap charges the user model
 * first; a successful charge hands the booster to the helpers model and closes the panel, while a
 * refused one opens an alert.
 */
#include "single/view/panels/PermanentHelperPanel.h"

#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "platform/display/Image.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/model/HelpersModel.h"
#include "single/model/UserModel.h"

namespace lumbrook {

void PermanentHelperPanel::createChildren() {
    _helper = initObj.get<Ref<HelperVO>>();
    const auto ui = createCommonChildren("PermanentHelperPanel", lang("panel_permanentBoosters_title"),
                                         {.supportTexture = "panels/panelBack2"});
    ui.label("txtHelper", lang("helper_" + _helper->name));
    ui.label("txtDescription", lang("helper_" + _helper->name + "_descr"));
    const auto box = ui.image("helperBox", "panels/permanentHelperBox");
    AlignUtil::fit(box, add<Image>(ViewBuilder::texture("helpers/" + _helper->name)), false,
                   ui.number("helperBox.fit"));

    const bool costsCoins = _helper->currency == UserModel::COINS_CURRENCY;
    ui.label("txtCost", std::to_string(_helper->cost));
    ui.image(costsCoins ? "coinSymbol" : "cashSymbol", costsCoins ? "bars/coin" : "bars/cash");
    if (closeButton) // Above the content, under the buy button.
        setChildIndex(closeButton, numChildren() - 1);
    ui.button("buyButton", "panels/buyButton", {this, &PermanentHelperPanel::onBuy},
              lang(isLocked() ? "button_locked" : "button_buy"))
        ->setEnabled(!isLocked());
    announceContentReady();
}

// With a minLevel of 12, a player at level 11 is locked out and one at 12 may buy.
bool PermanentHelperPanel::isLocked() const {
    return _helper->minLevel > Context::userModel().xpLevel();
}

void PermanentHelperPanel::onBuy() {
    const bool costsCoins = _helper->currency == UserModel::COINS_CURRENCY;
    // The charge below tells only coins from the rest, so another currency has to stop here or it
    // would be taken as cash.
    if (isLocked() || _helper->amount > 0 || (!costsCoins && _helper->currency != UserModel::CASH_CURRENCY))
        return;
    UserModel& user = Context::userModel();
    if (costsCoins ? user.alterCoins(-_helper->cost) : user.alterCash(-_helper->cost)) {
        Context::helpersModel().addPermanentHelper(_helper->name);
        close();
    } else {
        openAlert(OpenAlertEvent::NO_CURRENCY_ALERT, _helper->currency);
    }
}

} // namespace lumbrook
