/*
 * Sells the first product of the VIP lounge type and, once it is bought, opens the daily bonus in
 * its place. The purchase runs through buyAndFollow(), so onOutcome() is reached even if the panel
 * has gone in the meantime.
 */
#include "single/view/panels/shop/VipLoungePanel.h"

#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/StatsController.h"
#include "single/events/ProductEvent.h"
#include "single/model/KeysModel.h"
#include "single/model/shop/ProductsModel.h"

namespace lumbrook {

VipLoungePanel::VipLoungePanel() : PaymentPanel(StatsController::VIP_LOUNGE_PANEL) {}

void VipLoungePanel::createChildren() {
    _product = Context::productsModel().getFirstProduct(ProductsModel::VIP_LOUNGE_PANEL_TYPE);
    const auto ui = createCommonChildren("VipLoungePanel", lang("panel_vipLounge_title"));
    ui.image("picture", "vipLoungePicture");
    ui.image("background", "panels/alertTasksSupport");
    ui.label("txtInfo", lang("panel_vipLounge_description", Context::keysModel().keysToCollect()));
    // Without a product there is no buy button at all, so onBuy() can rely on _product.
    if (_product)
        createBuyButton(ui, _product, {this, &VipLoungePanel::onBuy});
    announceContentReady();
    reportOpening();
}

void VipLoungePanel::onBuy() {
    buyAndFollow(_product->id, [self = ref(this)](bool isBought) { self->onOutcome(isBought); });
}

// buyAndFollow() has unsubscribed by now, so the event dispatched below does not come back here.
void VipLoungePanel::onOutcome(bool isBought) {
    if (!isBought) {
        onPaymentFailed();
        return;
    }
    // The outcome may arrive after the panel and its button have been disposed.
    if (closeButton && !closeButton->isDisposed())
        closeButton->setEnabled(true);
    // Without a product id this grants nothing, and has the map look at its buttons again.
    Context::dispatcher().dispatch(ProductEvent::PAYMENT_SUCCESS);
    openPanel(OpenPanelEvent::DAILY_BONUS_PANEL);
    report(funnel.PURCHASE_SUCCESS);
    close();
}

} // namespace lumbrook
