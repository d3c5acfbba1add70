/*
 * Sells the first product of the special offer type and closes once a payment has succeeded. It
 * subscribes to the payment events itself and starts the purchase with plain buy(). No product is
 * stored: offer() is asked again when the panel is built, at the tap and on success, so each step
 * works with the offer of that moment.
 */
#include "single/view/panels/shop/SalePanel.h"

#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/StatsController.h"
#include "single/events/ProductEvent.h"
#include "single/model/shop/ProductsModel.h"

namespace lumbrook {

namespace {

// May be null, so callers check it.
Ref<ProductVO> offer() {
    return Context::productsModel().getFirstProduct(ProductsModel::SPECIAL_OFFER_TYPE);
}

} // namespace

SalePanel::SalePanel() : PaymentPanel(StatsController::NEW_USER_SALE_PANEL) {}

void SalePanel::createChildren() {
    Context::dispatcher().on(ProductEvent::PAYMENT_SUCCESS, this, &SalePanel::onPaymentSuccess);
    Context::dispatcher().on(ProductEvent::PAYMENT_FAILED, this, &SalePanel::onPaymentFailed);

    const Ref<ProductVO> product = offer();
    const auto ui = createCommonChildren("SalePanel", lang("panel_sale_title"));
    ui.image("holder", "panels/holderBg");
    ui.label("txtSubtitle", lang("panel_sale_subtitle"));
    ui.image("currencyIcon", product && product->award.cash != 0 ? "icons/cash2" : "icons/saleCoinsIcon");
    ui.image("livesIcon", "icons/lives2");
    ui.image("plusSign", "plusSign");
    ui.label("txtFooter", lang("panel_sale_footer"));
    if (product) {
        createGoods(ui, *product);
        createOldCost(ui, product->cutOffPriceDisplay());
    }
    // The offer may have gone since the panel was built; then the tap does nothing.
    createBuyButton(ui, product, {this, [this] {
                                      if (const Ref<ProductVO> current = offer())
                                          buy(current->id);
                                  }});
    createCharacters(ui);
    announceContentReady();

    // The panel is built before the payment service is checked. If the service is not ready, the
    // panel closes and an alert takes its place.
    if (Context::productsModel().paymentsServiceReady()) {
        Context::productsModel().loadMobileProducts();
    } else {
        close();
        showServerError("alert_serverError_paymentsService");
    }
    reportOpening();
}

void SalePanel::onPaymentSuccess(const ProductEvent& event) {
    // On a match the buttons are left locked, as the panel closes right after.
    if (const Ref<ProductVO> product = offer(); product && product->id == event.productId)
        report(funnel.PURCHASE_SUCCESS);
    else
        onPaymentFailed();
    close();
}

} // namespace lumbrook
