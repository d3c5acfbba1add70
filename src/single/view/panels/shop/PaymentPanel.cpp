/*
 * Runs the steps of a purchase that the sale panels share and builds the parts that their layouts
 * have in common. buy() checks the connection, locks the buttons, remembers the product id and
 * only then calls ProductsModel; the outcome comes back as a ProductEvent. A panel either listens
 * for that event itself, or passes a callback to buyAndFollow(), whose listener does not hang on
 * the panel. The id in _purchasing ties this together: buy() sets it, setWaiting(false) clears it,
 * and isForeign() compares events with it.
 */
#include "single/view/panels/shop/PaymentPanel.h"

#include "core/ui/ViewBuilder.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/StatsController.h"
#include "single/events/ProductEvent.h"
#include "single/model/shop/ProductsModel.h"

namespace lumbrook {

void PaymentPanel::close(Action onClose) {
    report(funnel.CLOSE);
    Panel::close(std::move(onClose));
}

void PaymentPanel::report(std::string_view step) {
    Context::statsController().funnelStat(step);
}

void PaymentPanel::reportOpening() const {
    Context::statsController().funnelStat(funnel.OPEN, "payment_panel", true);
}

bool PaymentPanel::buy(const std::string& productId) {
    if (!requireOnline())
        return false;
    // Locked first, because a purchase that cannot start fails within the call.
    setWaiting(true);
    // Needed before purchaseProduct(), since a failure within that call may already be checked
    // with isForeign().
    _purchasing = productId;
    // Only the close button comes back. The buy button stays locked and _purchasing stays set, so
    // the purchase still counts as running.
    if (const double timeout = paymentTimeout(); timeout != 0)
        delayedCall(seconds(timeout), {this, [this] {
                                           if (closeButton)
                                               closeButton->setEnabled(true);
                                       }});
    Context::productsModel().purchaseProduct(productId);
    report(funnel.PURCHASE_CLICK);
    return true;
}

void PaymentPanel::buyAndFollow(const std::string& productId, std::function<void(bool)> onOutcome) {
    // The subscriptions own their listener, which so lives until the first outcome.
    const auto listener = make<Object>();
    // Unsubscribes before it calls back: a callback may dispatch PAYMENT_SUCCESS itself, as
    // VipLoungePanel does, and that must not be taken for a second outcome.
    const auto finish = [listener, onOutcome](bool isBought) {
        Context::dispatcher().off(listener.get());
        onOutcome(isBought);
    };
    // The news of another product's purchase, a restored one for instance, leaves this one running: taken for this
    // one's outcome, it would give up the wait and let a second purchase start over the first. Without a product it
    // can only be of this one.
    const auto isOther = [productId](const ProductEvent& event) {
        return !event.productId.empty() && event.productId != productId;
    };
    EventDispatcher& dispatcher = Context::dispatcher();
    // A success without a product id ends the wait, but is passed on as not bought.
    dispatcher.on(ProductEvent::PAYMENT_SUCCESS, listener.get(), [finish, isOther](const ProductEvent& event) {
        if (!isOther(event))
            finish(!event.productId.empty());
    });
    dispatcher.on(ProductEvent::PAYMENT_FAILED, listener.get(), [finish, isOther](const ProductEvent& event) {
        if (!isOther(event))
            finish(false);
    });
    // Nothing was started, so no outcome will follow: the listener goes, and onOutcome is not
    // called.
    if (!buy(productId))
        dispatcher.off(listener.get());
}

// Unlocking also forgets the product, after which isForeign() is false for any event.
void PaymentPanel::setWaiting(bool isWaiting) {
    if (!isWaiting)
        _purchasing.clear();
    for (const Ref<Button>& button : {closeButton, buyButton}) {
        if (button && !button->isDisposed())
            button->setEnabled(!isWaiting);
    }
}

// While "a" is being bought, an event for "b" is foreign, but one for "a" or without an id is not.
bool PaymentPanel::isForeign(const ProductEvent& event) const {
    return !_purchasing.empty() && !event.productId.empty() && event.productId != _purchasing;
}

void PaymentPanel::onPaymentFailed() {
    setWaiting(false);
    report(funnel.PURCHASE_FAILED);
}

// The disabled button is not kept in buyButton, so setWaiting(false) cannot enable it later.
void PaymentPanel::createBuyButton(const ViewBuilder& ui, const Ref<ProductVO>& product, Action action) {
    if (product)
        buyButton = ui.button("buyButton", "panels/playOnButton", std::move(action), product->priceDisplay);
    else
        ui.button("buyButton", "panels/playOnButton", {})->setEnabled(false);
}

void PaymentPanel::createGoods(const ViewBuilder& ui, const ProductVO& product) {
    ui.label("lblCurrency", lang(product.award.cash != 0 ? "panel_sale_cash" : "panel_sale_coins"));
    createCurrencyAmount(ui, product);
    ui.label("lblLives", lang("panel_sale_lives"));
    ui.label("txtLives", lang(product.locale));
}

// Cash goes before coins: with 0 cash and 5000 coins it shows 5000, with 20 cash it shows 20
// whatever the coins.
void PaymentPanel::createCurrencyAmount(const ViewBuilder& ui, const ProductVO& product) {
    ui.label("txtCurrency", std::to_string(product.award.cash != 0 ? product.award.cash : product.award.coins));
}

void PaymentPanel::createOldCost(const ViewBuilder& ui, std::string text) {
    // Without a text the crossing line is left out too, as it would strike through nothing.
    if (text.empty())
        return;
    ui.label("txtOldCost", std::move(text));
    ui.decoration("crossedLine", "panels/crossedLine2");
}

void PaymentPanel::createCharacters(const ViewBuilder& ui) {
    ui.decoration("char3", "panels/char3");
    ui.decoration("char4", "panels/char4");
}

} // namespace lumbrook
