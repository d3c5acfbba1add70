/*
 * Builds the panel that sells the booster named in its ConfirmBuyData, with the coin balance kept
 * up to date and, for some boosters, an advert as another way to get it. The panel takes no coins
 * itself: the buy button runs the callback that came with the data, and its answer decides whether
 * the panel closes. The advert route uses the booster and then closes. Opening pauses the level,
 * and close() resumes it whichever route led there.
 */
#include "single/view/panels/shop/ConfirmBuyPanel.h"

#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/StringUtil.h"
#include "single/ads/AdOffer.h"
#include "single/ads/vo/AdTriggerVO.h"
#include "single/controller/Context.h"
#include "single/events/UserEvent.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/ConfirmBuyData.h"

namespace lumbrook {

namespace {

constexpr Point ICON_OFFSET{0, -10};
/// The boosters that a watched advert may give.
constexpr std::string_view ADVERT_BOOSTERS[] = {"rainbow", "rocket", "smash", "fairy", "undo"};

} // namespace

void ConfirmBuyPanel::createChildren() {
    _helperVO = Context::helpersModel().getHelper(initObj.get<ConfirmBuyData>().helper);
    const Ref<HelperVO> helper = _helperVO;
    // Without a booster there is no name, price or picture to show, so the panel closes before it
    // builds anything.
    if (!helper) {
        close();
        return;
    }
    const auto ui =
        createCommonChildren("ConfirmBuyPanel", lang("panel_confirmBuy_title_buy", lang("helper_" + helper->name)));
    createBooster(ui, *helper);
    ui.button("purchaseButton", "panels/buyButton", {this, &ConfirmBuyPanel::onBuy}, lang("button_buyMoves"));
    ui.image("currencyBar", "bars/coinsBar");
    ui.label("txtCost", std::to_string(helper->cost));
    _txtBalance = ui.label("txtBalance");
    ui.image("currencyBalanceSymbol", "bars/coin");
    ui.label("txtAmount", "x3");
    ui.decoration("char3", "panels/char3");
    ui.decoration("char4", "panels/char4");
    if (std::ranges::count(ADVERT_BOOSTERS, helper->name) > 0) {
        // Set before createAdvertButton(), which reads the trigger name for both the offer and its
        // label.
        _triggerName = AdTriggerVO::placementFor(helper->name);
        createAdvertButton(ui, helper->name);
    }

    // Called once by hand, as the event reports only later changes. The label must exist by now,
    // because updateBalance() writes straight to it.
    updateBalance();
    Context::dispatcher().on(UserEvent::USER_DATA_CHANGE, this, &ConfirmBuyPanel::updateBalance);
    announceContentReady();
    Context::gameModel().pauseGame();
}

void ConfirmBuyPanel::createBooster(const ViewBuilder& ui, const HelperVO& helper) {
    ui.image("descriptionHolder", "panels/holder");
    ui.label("txtDescription", lang("helper_" + helper.name + "_descr"));
    const auto holder = ui.decoration("holder", "panels/boosterHolder");
    AlignUtil::centerMiddle(holder, ui.image("icon", "helpers/" + helper.name + "_big"), ICON_OFFSET);
}

void ConfirmBuyPanel::createAdvertButton(const ViewBuilder& ui, const std::string& booster) {
    // The name is captured by value, because the callback can run long after this method has
    // returned.
    const auto use = [this, booster] {
        Context::helpersModel().useHelper(booster);
        close();
    };
    AdOffer{*_triggerName, AdOffer::awardLabel(*_triggerName, booster), {this, use}}.addTo(ui);
}

void ConfirmBuyPanel::updateBalance() {
    // Grouped as the player's language writes numbers: "12,345" reads as twelve and a bit in German.
    _txtBalance->setText(langDigits(Context::userModel().coins()));
}

void ConfirmBuyPanel::onBuy() {
    // A live callback that returns false keeps the panel open; true closes it, and so does a
    // callback that is no longer live.
    const Callback<bool()> buy = initObj.get<ConfirmBuyData>().callback;
    if (!buy.isLive() || buy())
        close();
}

void ConfirmBuyPanel::close(Action onClose) {
    Context::dispatcher().off(UserEvent::USER_DATA_CHANGE, this);
    Context::gameModel().resumeGame();
    Panel::close(std::move(onClose));
}

} // namespace lumbrook
