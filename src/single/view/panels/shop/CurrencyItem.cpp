/*
 * Draws one row of the coin shop from its product: picture, amount, price button and, when the
 * price is cut, a bonus tab with the old price crossed out. A press only announces the product's
 * id, and the purchase is left to whoever listens. Whether the package can be bought is remembered
 * in the row's opacity, which buyEnabled() reads back.
 */
#include "single/view/panels/shop/CurrencyItem.h"

#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "single/controller/Context.h"
#include "single/events/ProductEvent.h"
#include "single/model/UserModel.h"
#include "single/model/vos/ProductVO.h"

namespace lumbrook {

namespace {

constexpr double INACTIVE_ALPHA = 0.6;

} // namespace

void CurrencyItem::setUp() {
    Sprite::setUp();
    name = "package" + _product->id;
    const ViewBuilder ui(this, "CurrencyItem");
    ui.image("support", "panels/messageItem");
    const bool isCoins = _currency == UserModel::COINS_CURRENCY;
    // Pictures count from 1, so the coin package at index 0 shows "icons/coins1".
    const std::string icon = (isCoins ? "icons/coins" : "icons/cash") + std::to_string(_index + 1);
    AlignUtil::fit(ui.rectangle("icon"), add<Image>(ViewBuilder::texture(icon)));
    if (_product->priceCut != 0)
        createBonus(ui);
    ui.label("txtCurrency", std::to_string(isCoins ? _product->award.coins : _product->award.cash));
    _buyButton = ui.button("buyButton", "panels/buyFriendButton", {this, &CurrencyItem::onBuy}, _product->priceDisplay);
    // Comes after the button is made, since active() sets the button's state.
    updateActive();
}

void CurrencyItem::createBonus(const ViewBuilder& ui) {
    // A theme "snow" gives the layout name "bonusTab_snow" and the texture "panels/snowBonusTab".
    const std::string suffix = _sale.empty() ? "" : "_" + _sale;
    bonusTab = ui.image("bonusTab" + suffix, _sale.empty() ? "panels/bonusTab" : "panels/" + _sale + "BonusTab");
    ui.label("txtBonus" + suffix, lang("panel_addCoins_bonusTab" + suffix, _product->priceCut));
    ui.label("txtOldCost", _product->currency + std::to_string(roundToInt(_product->cutOffPrice())));
    ui.decoration("crossedLine", "panels/crossedLine");
}

void CurrencyItem::active(bool isActive) {
    alpha = isActive ? 1 : INACTIVE_ALPHA;
    _buyButton->setEnabled(isActive);
}

void CurrencyItem::updateActive() {
    active(_product->active);
}

void CurrencyItem::buyEnabled(bool isEnabled) {
    // The exact comparison works because active() sets alpha to 1 or 0.6. Fading the row in
    // another way would also keep its button off.
    _buyButton->setEnabled(isEnabled && alpha == 1);
}

void CurrencyItem::onBuy() {
    Context::dispatcher().dispatch(ProductEvent::REQUEST_PRODUCT_BUY, {.productId = _product->id});
}

} // namespace lumbrook
