/*
 * Holds the shop's packages and the sale named for each panel, and turns a finished payment into
 * what the player receives. loadProducts() builds the list from the server's data and then starts
 * the billing, which answers all questions about the store's state. A payment event leads through
 * the award, the effects of an offer and the buyer's mark to a final flush of the storage. setUp()
 * has to come first, because it creates the billing that loading and the state queries use.
 */
#include "single/model/shop/ProductsModel.h"

#include "core/managers/ScreensManager.h"
#include "core/managers/StorageManager.h"
#include "platform/runtime/Log.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/controller/StatsController.h"
#include "single/events/GameEvent.h"
#include "single/events/ProductEvent.h"
#include "single/model/HelpersModel.h"
#include "single/model/LivesModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/UserModel.h"
#include "single/model/shop/DealsModel.h"
#include "single/model/shop/StoreBilling.h"
#include "single/view/GameApp.h"

namespace lumbrook {

namespace {

// Only these panels are read from the server's data. Their order is also the order of the product
// list, so it settles which package a search finds first.
constexpr const char* PANEL_TYPES[] = {ProductsModel::COINS_PANEL_TYPE,       ProductsModel::CASH_PANEL_TYPE,
                                       ProductsModel::LIVES_PANEL_TYPE,       ProductsModel::SPECIAL_OFFER_TYPE,
                                       ProductsModel::PROGRESSIVE_PANEL_TYPE, ProductsModel::DEALS_PANEL_TYPE,
                                       ProductsModel::VIP_LOUNGE_PANEL_TYPE};

/// The first product with that text in a field. Nothing matches the empty text.
template <class Field>
Ref<ProductVO> findBy(const ProductsModel::Products& products, Field field, std::string_view text) {
    const auto found = std::ranges::find(products, text, field);
    return text.empty() || found == products.end() ? nullptr : *found;
}

// The server has credited all of this already, so none of it is reported.
void deliver(const ProductAward& award) {
    StatsController& stats = Context::statsController();
    UserModel& user = Context::userModel();
    // Coins and cash take the same path: the balance is altered first, then the purchase is noted
    // for the statistics. An amount of zero or less leaves no trace in either.
    const auto pay = [&stats](int amount, auto alter, const char* currency, const char* statsKey) {
        if (amount <= 0)
            return;
        alter(amount);
        stats.setStatsData(statsKey, true);
        stats.awardStat(currency, amount, "purchase", false);
    };
    pay(
        award.coins, [&user](int coins) { user.alterCoins(coins, true); }, UserModel::COINS_CURRENCY,
        StatsController::BUY_AFTER_COINS_PURCHASE);
    pay(
        award.cash, [&user](int cash) { user.alterCash(cash, true); }, UserModel::CASH_CURRENCY,
        StatsController::BUY_AFTER_CASH_PURCHASE);
    for (const ProductAward::Booster& booster : award.helpers) {
        Context::helpersModel().addLocalGift(booster.helper, booster.amount);
        // The event goes out once per booster entry, and only while a level is on the screen.
        if (Context::screensManager().currentScreenName() == GameApp::GAME_SCREEN)
            Context::dispatcher().dispatch(GameEvent::ACTIVE_BOOSTER);
    }
    // Lives are fetched from the server instead of being added here.
    if (award.lives)
        Context::livesModel().getLives();
    // Sent once, after both currencies have been noted.
    stats.sendStatsEvents();
}

void markAsBuyer() {
    SetupMap::IS_BUYER = true;
    // An offline start reads this flag from the cache.
    StorageManager& storage = Context::storageManager();
    // Without cached data there is nothing to mark, and the flag holds in memory only.
    if (Value* cached = storage.additionalData()) {
        cached->set("isBuyer", true);
        storage.updateGameData();
    }
}

} // namespace

void ProductsModel::setUp() {
    Object::setUp();
    _billing = make<StoreBilling>(*this);
    Context::dispatcher().on(ProductEvent::PAYMENT_SUCCESS, this, &ProductsModel::onPaymentSuccess);
}

void ProductsModel::onDispose() {
    // The billing was built on this model, so it is disposed of first, while the model is still
    // intact.
    _billing->dispose();
    Object::onDispose();
}

void ProductsModel::loadProducts(const Value& data) {
    // Once the store's list is loaded, later server data is ignored and the present records stay.
    // Until then a repeated call rebuilds the packages from scratch.
    if (productsLoaded())
        return;
    _products.clear();
    _sales.clear();
    for (const char* type : PANEL_TYPES) {
        setSale(type, data[type]["sale"].toText());
        for (const Value& package : data[type]["packages"].items()) {
            if (package["price"])
                _products.push_back(std::make_shared<ProductVO>(package, type));
            else
                logWarning("Package {} has no price and is left out", package["id"].toText());
        }
    }
    // This needs a pass of its own: a deal's trigger may sit in any panel, so the whole list must
    // exist before it is looked up. The filtered list shares its records with the model, so the
    // amounts written here stay.
    for (const Ref<ProductVO>& deal : getProductsByType(DEALS_PANEL_TYPE))
        deal->originalAward = originalAwardOf(*deal);
    startPaymentsProvider();
}

int ProductsModel::originalAwardOf(const ProductVO& deal) const {
    // A deal that names a known package is compared with that package's coins, whatever its price
    // cut says.
    if (const Ref<ProductVO> trigger = getProductById(deal.award.trigger))
        return trigger->award.coins;
    // The award is divided by the cut as a fraction: 3000 coins with a cut of 60 give 3000 / 0.6 =
    // 5000. A cut of 0 would divide by zero, so it yields 0.
    return deal.priceCut == 0 ? 0 : roundToInt(deal.award.coins / (deal.priceCut / 100.0));
}

void ProductsModel::loadCreditedOrders(const Value& orderIds) {
    StoreBilling::storeCreditedOrders(orderIds);
}

ProductsModel::Products ProductsModel::getProductsByType(std::string_view type) const {
    // Filtering works on a copy of the list, so the model's own list keeps its packages and order.
    // The products themselves are shared, and a change to one is seen everywhere.
    Products found = _products;
    std::erase_if(found, [type](const Ref<ProductVO>& product) { return product->type != type; });
    return found;
}

bool ProductsModel::hasActiveProducts(std::string_view type) const {
    return std::ranges::any_of(getProductsByType(type), &ProductVO::active);
}

Ref<ProductVO> ProductsModel::getFirstProduct(std::string_view type) const {
    return findBy(_products, &ProductVO::type, type);
}

Ref<ProductVO> ProductsModel::getProductById(std::string_view id) const {
    return findBy(_products, &ProductVO::id, id);
}

Ref<ProductVO> ProductsModel::getProductByPlatformId(std::string_view platformId) const {
    return findBy(_products, &ProductVO::platformId, platformId);
}

Ref<ProductVO> ProductsModel::getDealByTrigger(std::string_view trigger) const {
    // No package bought names no trigger: matched against the packages whose award has none, it would start a deal
    // for a package that nobody bought, as the coin panel asks after a purchase made elsewhere while it was open.
    if (trigger.empty())
        return nullptr;
    const auto triggerOf = [](const Ref<ProductVO>& product) { return product->award.trigger; };
    return findBy(_products, triggerOf, trigger);
}

std::string ProductsModel::getSale(std::string_view type) const {
    // An unknown panel reads the same as one without a sale, so callers need only test for empty
    // text.
    const auto found = _sales.find(type);
    return found == _sales.end() ? "" : found->second;
}

bool ProductsModel::paymentsServiceReady() const {
    return _billing->isStarted();
}

bool ProductsModel::productsLoaded() const {
    return _billing->isListLoaded();
}

bool ProductsModel::productsPending() const {
    return _billing->isListPending();
}

void ProductsModel::loadMobileProducts() {
    if (productsLoaded() || productsPending())
        return;
    // A started service whose list is neither loaded nor on its way is only asked for the list
    // again; otherwise the service itself has to start first.
    if (paymentsServiceReady())
        _billing->requestList();
    else
        startPaymentsProvider();
}

void ProductsModel::startPaymentsProvider() {
    _billing->start();
}

void ProductsModel::purchaseProduct(std::string_view id) {
    _billing->purchase(getProductById(id));
}

void ProductsModel::trackPurchase(const Ref<ProductVO>&, const Value&) const {}

void ProductsModel::onPaymentSuccess(const ProductEvent& event) {
    // A payment for a package that is not in the list ends here: nothing is delivered and the
    // player is not marked as a buyer.
    const Ref<ProductVO> product = getProductById(event.productId);
    if (!product)
        return;
    deliver(product->award);
    deliverOffer(*product);
    markAsBuyer();
    // The flush comes last so that it covers the changes made by all the steps before it.
    Context::storageManager().flushData();
}

/// What buying an offer means beyond its award. The offers' panels may be gone by the time the verification arrives
/// (after a restart between payment and verification, say), so the boosters, the VIP period and the end of a bought
/// sale are seen to here and in deliver(), where they arrive however the purchase was finished.
void ProductsModel::deliverOffer(ProductVO& product) const {
    ProfileModel& profile = Context::profileModel();
    // Only this sale uses up its offer; a special offer under another sale stays active and can
    // still be counted by hasActiveProducts().
    if (product.type == SPECIAL_OFFER_TYPE && getSale(SPECIAL_OFFER_TYPE) == SALE_NEW_BUYER_DEAL)
        product.active = false;
    // The period is set, not added to: buying again with time left starts a full period anew.
    if (product.type == VIP_LOUNGE_PANEL_TYPE)
        profile.vipCooldown = VIP_SECONDS;
    if (product.id == profile.getSaleId())
        profile.disableSpecialSale(product.id);
    // While no sale is on, the id is empty and cannot match, because the product was found by its
    // id and an empty id finds none.
    if (product.id == Context::dealsModel().progressiveSaleId())
        profile.disableProgressiveSale();
}

} // namespace lumbrook
