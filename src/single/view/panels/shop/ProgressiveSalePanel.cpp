/*
 * Shows one sale product with its currency, lives and boosters, and closes itself when the
 * countdown reaches zero. createChildren() looks the product up by the id from DealsModel and
 * keeps it in _product, which the award and the purchase then read. A tap goes through
 * buyAndFollow(), whose callback holds a reference to the panel, so onOutcome() can run after the
 * panel has been disposed. Closing can be asked for by the countdown, the player and the lives
 * model, and close() lets just the first of them through.
 */
#include "single/view/panels/shop/ProgressiveSalePanel.h"

#include "core/ui/Group.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/StringUtil.h"
#include "single/controller/Context.h"
#include "single/controller/StatsController.h"
#include "single/events/ProductEvent.h"
#include "single/events/ProfileEvent.h"
#include "single/model/LivesModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/shop/DealsModel.h"
#include "single/model/shop/ProductsModel.h"

namespace lumbrook {

namespace {

// Empty unless the award is a package of hours. An interval of 1 takes the key "text_hours", one
// of 3 takes "text_hour" with the 3 filled in.
std::string livesText(const ProductAward& award) {
    if (award.lives != LivesModel::HOUR_PACKAGE)
        return "";
    // The key without the s is the plural.
    return lang(award.interval > 1 ? "text_hour" : "text_hours", award.interval);
}

// The parts go into the new sprite, not the panel, so that the row can move the cell as one piece.
Ref<Sprite> createCell(const ViewBuilder& panelUi, const ProductAward::Booster& booster) {
    auto cell = make<Sprite>();
    const ViewBuilder ui = panelUi.into(cell);
    ui.image("boosterBg", "panels/booster");
    ui.image("icon", "helpers/" + booster.helper + "_big");
    ui.image("checkmarkBackground", "bars/helperAmountBg");
    ui.label("txtAmount", std::to_string(booster.amount));
    return cell;
}

} // namespace

ProgressiveSalePanel::ProgressiveSalePanel() : PaymentPanel(StatsController::PROGRESSIVE_SALE_PANEL) {}

void ProgressiveSalePanel::createChildren() {
    Context::dispatcher().on(ProfileEvent::PROGRESSIVE_SALE_COOLDOWN_TICK, this, &ProgressiveSalePanel::updateTimer);
    // The server may end the sale without a last tick. When a purchase ends it, the panel waits for the lives instead.
    Context::dispatcher().on(ProductEvent::PROGRESSIVE_SALE_UPDATED, this, [this] {
        // A disabled close button is the sign of a running purchase, as setWaiting() locks it.
        if (closeButton->isEnabled())
            updateTimer();
    });

    _product = Context::productsModel().getProductById(Context::dealsModel().progressiveSaleId());
    const auto ui = createCommonChildren("ProgressiveSalePanel", lang("panel_progressiveSale_title"));
    const auto holder = ui.image("holder", "panels/holderBg");
    ui.image("holder2", "panels/holderBg");
    ui.image("currencyIcon", "panels/progressiveSale/coinsIcon");
    ui.image("livesIcon", "panels/progressiveSale/livesIcon");
    ui.image("plusSign", "plusSign");
    ui.image("ampersand", "panels/progressiveSale/ampersand");
    ui.label("txtBody", lang("panel_specialSale_body"));
    _txtTimer = ui.label("txtTimer");
    createBuyButton(ui, _product, {this, &ProgressiveSalePanel::onBuy});
    // createAward() reads _product without a check.
    if (_product)
        createAward(ui, *holder);
    createCharacters(ui);

    // Fills in the time without waiting for the first tick. It needs _txtTimer, and closes the
    // panel at once if no time is left.
    updateTimer();
    announceContentReady();
    reportOpening();
}

void ProgressiveSalePanel::createAward(const ViewBuilder& ui, const DisplayObject& holder) {
    createCurrencyAmount(ui, *_product);
    ui.label("txtLives", livesText(_product->award));
    // Here priceCut is the old price as a percentage of the present one: 4.99 at 300 gives 14.97,
    // which is shown as 15 after the currency.
    createOldCost(ui, _product->currency + std::to_string(roundToInt(_product->price * _product->priceCut / 100)));

    const auto row = add<Group>(Group::HORIZONTAL_LAYOUT, ui.number("boostersGroup.gap"));
    for (const ProductAward::Booster& booster : _product->award.helpers)
        row->addChild(createCell(ui, booster));
    // Centred only when the cells are in, because they give the row its size.
    AlignUtil::centerMiddle(&holder, row);
}

void ProgressiveSalePanel::updateTimer() {
    const int secondsLeft = Context::profileModel().getProgressiveSaleCooldown();
    _txtTimer->setText(lang("panel_progressiveSale_timeout", StringUtil::formatTime(secondsLeft)));
    if (secondsLeft == 0)
        close();
}

void ProgressiveSalePanel::onBuy() {
    // The reference keeps the object alive until the outcome, even if the panel has left the
    // screen by then.
    buyAndFollow(_product->id, [self = ref(this)](bool isBought) { self->onOutcome(isBought); });
}

void ProgressiveSalePanel::onOutcome(bool isBought) {
    if (!isBought) {
        onPaymentFailed();
        return;
    }
    // Only the close button is released. The buy button stays locked after a success, so the same
    // offer is not bought twice from here.
    if (!isDisposed())
        closeButton->setEnabled(true);
    // The closing is handed to LivesModel as an action instead of being done here.
    if (_product->type == ProductsModel::PROGRESSIVE_PANEL_TYPE)
        Context::livesModel().getLives(closeAction());
    report(funnel.PURCHASE_SUCCESS);
}

// Once the panel is closing, further calls are dropped together with their onClose, so the CLOSE
// step is not reported again.
void ProgressiveSalePanel::close(Action onClose) {
    if (!isClosing())
        PaymentPanel::close(std::move(onClose));
}

} // namespace lumbrook
