/*
 * Sells the product whose id ProfileModel gives as the current sale, and closes when its countdown
 * reaches zero. The panel listens for the payment events itself and drops those that isForeign()
 * assigns to another product, so its buttons stay locked until its own purchase ends. After a
 * success it does not close directly, but gives its closing to LivesModel.
 */
#include "single/view/panels/shop/SpecialSalePanel.h"

#include "core/ui/ViewBuilder.h"
#include "core/utils/StringUtil.h"
#include "single/controller/Context.h"
#include "single/controller/StatsController.h"
#include "single/events/ProductEvent.h"
#include "single/events/ProfileEvent.h"
#include "single/model/LivesModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/shop/ProductsModel.h"

namespace lumbrook {

namespace {

// A point at the stage's origin, shrunk to nothing and nearly transparent.
constexpr PanelPose STAGE_CORNER{.x = 0, .y = 0, .scale = 0, .alpha = 0.2};

} // namespace

SpecialSalePanel::SpecialSalePanel() : PaymentPanel(StatsController::SPECIAL_SALE_PANEL) {}

void SpecialSalePanel::init() {
    static bool isFirstOpening = true;
    // exchange() returns the old value and stores false. The flag is static, so only the first
    // panel of a run gets this transition, at both its opening and its closing.
    if (std::exchange(isFirstOpening, false))
        transition = PanelTransition{STAGE_CORNER, STAGE_CORNER};
    PaymentPanel::init();
}

void SpecialSalePanel::createChildren() {
    EventDispatcher& dispatcher = Context::dispatcher();
    dispatcher.on(ProductEvent::PAYMENT_SUCCESS, this, &SpecialSalePanel::onPaymentSuccess);
    dispatcher.on(ProductEvent::PAYMENT_FAILED, this, [this](const ProductEvent& event) {
        if (!isForeign(event))
            onPaymentFailed();
    });
    dispatcher.on(ProfileEvent::SALE_COOLDOWN_TICK, this, &SpecialSalePanel::updateTimer);

    _product = Context::productsModel().getProductById(Context::profileModel().getSaleId());
    const auto ui = createCommonChildren("SpecialSalePanel", lang("panel_specialSale_title"));
    ui.image("holder", "panels/holderBg");
    ui.image("currencyIcon", "specialSaleCoins");
    ui.image("livesIcon", "specialSaleLives");
    ui.image("plusSign", "plusSign");
    ui.label("txtBody", lang("panel_specialSale_body"));
    ui.label("txtFooter", lang("panel_specialSale_footer"));
    _txtTimer = ui.label("txtTimer");
    // The action may read _product unchecked: createBuyButton() drops it when there is no product.
    createBuyButton(ui, _product, {this, [this] { buy(_product->id); }});
    if (_product) {
        createGoods(ui, *_product);
        // What is crossed out here is the smaller amount of goods, not an old price.
        createOldCost(ui, std::to_string(_product->originalAward));
        ui.image("tag", "specialSaleTag");
        // A priceCut of 30 is shown as "30%".
        ui.label("tagPercent", std::to_string(_product->priceCut) + "%");
    }
    createCharacters(ui);

    // Comes after _txtTimer is made, and shows the time before the first tick.
    updateTimer();
    announceContentReady();
    reportOpening();
}

void SpecialSalePanel::updateTimer() {
    const int secondsLeft = Context::profileModel().getSaleCooldown();
    _txtTimer->setText(StringUtil::formatTime(secondsLeft));
    if (secondsLeft == 0)
        close();
}

void SpecialSalePanel::onPaymentSuccess(const ProductEvent& event) {
    // Must come before setWaiting(false), which clears the id that isForeign() compares with.
    if (isForeign(event))
        return;
    setWaiting(false);
    // An event without a product id is not foreign, so it gets this far and counts as a failure.
    // The panel stays open with its buttons released.
    if (!_product || _product->id != event.productId) {
        report(funnel.PURCHASE_FAILED);
        return;
    }
    if (_product->type == ProductsModel::DEALS_PANEL_TYPE)
        Context::livesModel().getLives(closeAction());
    report(funnel.PURCHASE_SUCCESS);
}

} // namespace lumbrook
