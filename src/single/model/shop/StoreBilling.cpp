#include "single/model/shop/StoreBilling.h"

#include "core/managers/PopUpManager.h"
#include "core/managers/StorageManager.h"
#include "core/utils/DisplayUtil.h"
#include "core/utils/LogUtil.h"
#include "platform/data/Json.h"
#include "platform/display/Stage.h"
#include "platform/net/Network.h"
#include "platform/runtime/Log.h"
#include "platform/services/Services.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/ProductEvent.h"
#include "single/model/UserModel.h"
#include "single/model/shop/ProductsModel.h"
#include "single/model/vos/PaymentData.h"
#include "single/model/vos/ServerErrorData.h"

namespace lumbrook {

namespace {

constexpr int FIRST_LIST_DELAY_MILLIS = 2500;
constexpr int LIST_RETRY_MILLIS = 1000;
constexpr const char* CREDITED_ORDERS = "creditedOrders";

constexpr int STATUS_VERIFIED = 800;

// The error codes that the player is shown.
constexpr int IOS_STORE_ERROR = 7001;
constexpr int ANDROID_STORE_ERROR = 7002;
constexpr int CONSUME_ERROR = 8001;
constexpr int REFUSAL_ERRORS = 9000; // Plus the server's status.
constexpr int NO_ANSWER_ERROR = 9001;

BillingService& store() {
    return *services().billing;
}

bool isAndroid() {
    return DisplayUtil::getPlatform() == DisplayUtil::ANDROID_SYSTEM;
}

bool isIOS() {
    return DisplayUtil::getPlatform() == DisplayUtil::IOS_SYSTEM;
}

int storeError() {
    return isAndroid() ? ANDROID_STORE_ERROR : IOS_STORE_ERROR;
}

std::string orderIdOf(const StorePurchase& purchase) {
    return isAndroid() ? json::tryParse(purchase.json)["orderId"].toText() : purchase.transactionId;
}

PaymentData paymentFor(const StorePurchase& purchase) {
    return {.orderId = orderIdOf(purchase),
            .receipt = isAndroid() ? purchase.json : purchase.receipt,
            .signature = isAndroid() ? std::optional(purchase.signature) : std::nullopt};
}

/// False when the player has had this order's goods already.
bool noteCredited(const std::string& orderId) {
    if (orderId.empty())
        return true;
    Value::List& orders = Context::storageManager().userData().edit(CREDITED_ORDERS).editItems();
    if (std::ranges::count(orders, Value(orderId)) > 0)
        return false;
    orders.emplace_back(orderId);
    return true;
}

void showPurchaseError(int code) {
    openAlert(OpenAlertEvent::SERVER_ERROR_ALERT,
              ServerErrorData{.error = "alert_serverError_purchase", .errorParams = {code}});
}

bool isShowingError() {
    return std::ranges::count(Context::popUpManager().panels(), OpenAlertEvent::SERVER_ERROR_ALERT.name, &Panel::id) >
           0;
}

void announceFailure(ProductEvent details = {}) {
    Context::dispatcher().dispatch(ProductEvent::PAYMENT_FAILED, std::move(details));
}

/// The player is told only while the game is on screen.
void showPurchaseErrorWhileActive(int code) {
    logWarning("A purchase ended with error {}", code);
    if (Context::stage().isActive())
        showPurchaseError(code);
}

/// Reports a failure to the remote error log, which drops it unless it is switched on.
void report(Value logObj) {
    LogUtil::logRemotely(logObj, Context::userModel().userId(), true);
}

} // namespace

void StoreBilling::storeCreditedOrders(const Value& orderIds) {
    Context::storageManager().userData().set(CREDITED_ORDERS, orderIds.items());
    Context::storageManager().flushData();
}

void StoreBilling::start() {
    if (isIOS())
        startIOSBilling();
    else if (isAndroid())
        startAndroidBilling();
}

void StoreBilling::startIOSBilling() {
    if (_isStarted || !services().billing)
        return;
    store().on(BillingEvent::SETUP_SUCCEEDED, this, &StoreBilling::onSetupSucceeded);
    store().on(BillingEvent::PRODUCTS_LOADED, this, &StoreBilling::onProductsLoaded);
    store().on(BillingEvent::PRODUCTS_FAILED, this, &StoreBilling::onProductsFailed);
    store().on(BillingEvent::PURCHASES_UPDATED, this, &StoreBilling::onPurchasesUpdated);
    store().on(BillingEvent::PURCHASE_FAILED, this, &StoreBilling::onPurchaseFailed);
    store().connect({});
    // The App Store takes purchases at once; its list is asked for now and again once it is set up.
    _isStarted = true;
    if (Context::isOnline())
        _firstListTimer.startOnce(FIRST_LIST_DELAY_MILLIS, {this, &StoreBilling::requestList});
}

// Started only once the store has taken the key. A failed set-up is asked for again by the next list request.
void StoreBilling::startAndroidBilling() {
    if (_isStarted || !services().billing)
        return;
    store().on(BillingEvent::SETUP_SUCCEEDED, this, &StoreBilling::onSetupSucceeded);
    store().on(BillingEvent::OWNED_LOADED, this, &StoreBilling::onOwnedLoaded);
    store().on(BillingEvent::OWNED_FAILED, this, &StoreBilling::requestList);
    store().on(BillingEvent::PRODUCTS_LOADED, this, &StoreBilling::onProductsLoaded);
    store().on(BillingEvent::PRODUCTS_FAILED, this, &StoreBilling::onProductsFailed);
    store().on(BillingEvent::PURCHASES_UPDATED, this, &StoreBilling::onPurchasesUpdated);
    store().on(BillingEvent::PURCHASE_FAILED, this, &StoreBilling::onPurchaseFailed);
    store().on(BillingEvent::CONSUMED, this, &StoreBilling::onConsumed);
    store().on(BillingEvent::CONSUME_FAILED, this, &StoreBilling::onConsumeFailed);
    store().connect(Context::config()["ANDROID_PUBLIC_KEY"].toText());
}

void StoreBilling::onSetupSucceeded() {
    _isStarted = true;
    if (isAndroid())
        store().getPurchases();
    else
        requestList();
}

void StoreBilling::onOwnedLoaded(const BillingEvent& event) {
    _ownedPurchases = event.purchases;
    requestList();
}

// The list of products.

void StoreBilling::requestList() {
    std::vector<std::string> ids;
    for (const Ref<ProductVO>& product : _catalogue.products()) {
        if (!product->platformId.empty())
            ids.push_back(product->platformId);
    }
    if (!isAndroid() || !_isListLoaded)
        _isListPending = true;
    store().getProducts(ids);
}

void StoreBilling::onProductsLoaded(const BillingEvent& event) {
    if (!isAndroid()) {
        _isRetryingList = false;
        markListed(event);
        _isListLoaded = true;
        _isListPending = false;
        Context::dispatcher().dispatch(ProductEvent::PRODUCTS_LOADED);
        return;
    }
    if (_isListLoaded) {
        // A fresh list after a consumption is the moment to buy the product again.
        if (!_waitingForConsumption.empty())
            store().makePurchase(std::exchange(_waitingForConsumption, {}));
        return;
    }
    markListed(event);
    for (const Ref<ProductVO>& product : _catalogue.products()) {
        if (!product->active)
            continue;
        for (auto owned = _ownedPurchases.rbegin(); owned != _ownedPurchases.rend();) {
            if (owned->productId == product->platformId) {
                product->owned = true;
                owned = decltype(owned)(_ownedPurchases.erase(std::next(owned).base()));
            } else {
                ++owned;
            }
        }
    }
    _isListPending = false;
    // An empty list counts as none: the next request asks again.
    if (!event.products.empty()) {
        _isListLoaded = true;
        Context::dispatcher().dispatch(ProductEvent::PRODUCTS_LOADED);
    }
}

void StoreBilling::markListed(const BillingEvent& event) {
    for (const Ref<ProductVO>& product : _catalogue.products()) {
        const auto listed = std::ranges::find(event.products, product->platformId, &StoreProduct::id);
        product->active = listed != event.products.end();
        if (product->active)
            product->updatePrice(listed->priceText);
    }
}

void StoreBilling::onProductsFailed(const BillingEvent& event) {
    _isListLoaded = _isListPending = false;
    if (isAndroid()) {
        report(Value::object({{"type", "IAB Products Failed"}, {"errorData", event.errorCode}}));
        if (Context::stage().isActive())
            showServerError("alert_serverError_products");
        Context::dispatcher().dispatch(ProductEvent::PRODUCTS_FAILED);
        // A purchase that waits for this list would wait for ever.
        if (!std::exchange(_waitingForConsumption, {}).empty())
            announceFailure();
        return;
    }
    // The App Store is asked every second until it answers; the player is told once, and not over an open alert.
    if (Context::stage().isActive() && !_isRetryingList && !isShowingError())
        showServerError("alert_serverError_products");
    _isRetryingList = true;
    _listRetryTimer.startOnce(LIST_RETRY_MILLIS, {this, &StoreBilling::requestList});
}

// Buying.

void StoreBilling::purchase(const Ref<ProductVO>& product) {
    if (!product)
        return;
    // A device without a store sells nothing; the panel that waits, its close button locked, hears so.
    if (!services().billing || (!isIOS() && !isAndroid())) {
        announceFailure();
        return;
    }
    if (isIOS()) {
        store().makePurchase(product->platformId);
    } else if (product->owned) {
        // Bought before and not consumed yet: the purchase starts on the list that follows the consumption.
        _waitingForConsumption = product->platformId;
        store().consumePurchase(product->platformId);
    } else {
        _waitingForConsumption.clear();
        store().makePurchase(product->platformId);
    }
}

void StoreBilling::onConsumed(const BillingEvent& event) {
    if (!event.purchases.empty())
        if (const Ref<ProductVO> product = _catalogue.getProductByPlatformId(event.purchases.front().productId))
            product->owned = false;
    requestList();
}

// A failed consumption also drops the purchase that waited for it, so that no later list starts it unasked.
void StoreBilling::onConsumeFailed(const BillingEvent& event) {
    _waitingForConsumption.clear();
    report(Value::object({{"type", "IAB Consume Error"}, {"code", CONSUME_ERROR}, {"errorData", event.errorCode}}));
    showPurchaseErrorWhileActive(CONSUME_ERROR);
    announceFailure();
}

void StoreBilling::onPurchasesUpdated(const BillingEvent& event) {
    using State = StorePurchase::State;
    for (const StorePurchase& purchase : event.purchases) {
        switch (purchase.state) {
        case State::Purchasing:
        case State::Deferred:
            break;
        case State::Purchased:
            verify(purchase);
            break;
        case State::Cancelled:
            store().finishPurchase(purchase);
            announceFailure();
            break;
        case State::Failed:
            store().finishPurchase(purchase);
            showPurchaseErrorWhileActive(storeError());
            announceFailure();
            break;
        case State::Refunded:
        case State::Restored:
        case State::Removed:
        case State::NotAllowed:
            store().finishPurchase(purchase);
            break;
        }
    }
}

void StoreBilling::onPurchaseFailed(const BillingEvent& event) {
    const std::string& code = event.errorCode;
    const bool isCancelled = code == BillingEvent::CANCELLED || code == BillingEvent::CANCELLED_IN_DIALOG;
    if (isAndroid() && (isCancelled || code == BillingEvent::ALREADY_OWNED)) {
        // Android's funnel counts these twice.
        announceFailure();
        announceFailure();
        return;
    }
    if (!isCancelled && (isAndroid() || code != BillingEvent::ALREADY_OWNED)) {
        if (!event.purchases.empty())
            store().finishPurchase(event.purchases.front());
        showPurchaseError(storeError());
    }
    // The panel that waits is released whatever the App Store said.
    announceFailure();
}

// Verifying.

void StoreBilling::verify(const StorePurchase& purchase) {
    const Ref<ProductVO> product = _catalogue.getProductByPlatformId(purchase.productId);
    if (!product) {
        // It cannot be verified without its package, so the store keeps it.
        logWarning("The purchase of {} stays unfinished: it is not in the catalogue", purchase.productId);
        announceFailure();
        return;
    }
    Context::callsMap().verifyPayment(*product, paymentFor(purchase), DisplayUtil::getPlatform(),
                                      {this, &StoreBilling::onAnswer}, {this, [this] { onAnswer({}); }});
    _awaiting.push_back(purchase);
}

void StoreBilling::onAnswer(const Value& answer) {
    const Value& status = answer["transactionStatus"];
    if (status.isNone()) {
        report(Value::object({{"type", "Payment Verification Error - Network failure"}, {"code", NO_ANSWER_ERROR}}));
        announceFailure();
        showPurchaseErrorWhileActive(NO_ANSWER_ERROR);
    } else if (status.toInt() != STATUS_VERIFIED) {
        report(Value::object(
            {{"type", "Payment Verification Error"}, {"status", status}, {"code", REFUSAL_ERRORS + status.toInt()}}));
        announceFailure({.productId = answer["packageId"].toText(), .failureCode = status.toText()});
        showPurchaseErrorWhileActive(REFUSAL_ERRORS + status.toInt());
    } else {
        onVerified(answer);
    }
}

void StoreBilling::onVerified(const Value& answer) {
    const std::string orderId = answer["orderId"].toText();
    const std::string packageId = answer["packageId"].toText();
    const Ref<ProductVO> product = _catalogue.getProductById(packageId);
    if (!isAndroid()) {
        finishAwaiting(orderId);
    } else {
        if (product) {
            product->owned = true;
            finishAwaiting(orderId);
        }
        requestList();
    }
    // An order that the player has had already (verified again after its answer was lost, or credited in the state
    // that the server sent at start-up) is announced without its package, which then grants nothing: granting it again
    // would show coins that the server never credited, and that the next start takes away.
    Context::dispatcher().dispatch(ProductEvent::PAYMENT_SUCCESS,
                                   {.productId = noteCredited(orderId) ? packageId : ""});
    _catalogue.trackPurchase(product, answer);
}

void StoreBilling::finishAwaiting(const std::string& orderId) {
    const auto awaiting = std::ranges::find(_awaiting, orderId, orderIdOf);
    if (awaiting == _awaiting.end())
        return;
    store().finishPurchase(*awaiting);
    _awaiting.erase(awaiting);
}

} // namespace lumbrook
