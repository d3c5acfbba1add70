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

void failWithError(int code, ProductEvent details = {}) {
    logWarning("A purchase ended with error {}", code);
    announceFailure(std::move(details));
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
    if (isAndroid())
        startAndroidBilling();
    else
        startIOSBilling();
}

void StoreBilling::startIOSBilling() {
    if (_isStarted || !services().billing)
        return;
    subscribe();
    store().connect({});
    _isStarted = true;
    if (Context::isOnline())
        _listTimer.startOnce(FIRST_LIST_DELAY_MILLIS, {this, &StoreBilling::requestList});
}

// Started only once the store has taken the key.
void StoreBilling::startAndroidBilling() {
    if (_isStarted || !services().billing)
        return;
    subscribe();
    store().connect(Context::config()["ANDROID_PUBLIC_KEY"].toText());
}

void StoreBilling::subscribe() {
    store().on(BillingEvent::SETUP_SUCCEEDED, this, &StoreBilling::onSetupSucceeded);
    store().on(BillingEvent::OWNED_LOADED, this, &StoreBilling::onOwnedLoaded);
    store().on(BillingEvent::OWNED_FAILED, this, &StoreBilling::requestList);
    store().on(BillingEvent::PRODUCTS_LOADED, this, &StoreBilling::onProductsLoaded);
    store().on(BillingEvent::PRODUCTS_FAILED, this, &StoreBilling::onProductsFailed);
    store().on(BillingEvent::PURCHASES_UPDATED, this, &StoreBilling::onPurchasesUpdated);
    store().on(BillingEvent::PURCHASE_FAILED, this, &StoreBilling::onPurchaseFailed);
    store().on(BillingEvent::CONSUMED, this, &StoreBilling::onConsumed);
    store().on(BillingEvent::CONSUME_FAILED, this, &StoreBilling::onConsumeFailed);
    services().network->on(Event::CHANGE, this, &StoreBilling::onNetworkChanged);
}

void StoreBilling::onSetupSucceeded() {
    _isStarted = true;
    if (isAndroid())
        store().getPurchases();
    else
        requestList();
}

void StoreBilling::onOwnedLoaded(const BillingEvent& event) {
    for (const StorePurchase& purchase : event.purchases) {
        if (purchase.isFinished)
            _owned.insert(purchase.productId);
        else if (purchase.state == StorePurchase::State::Purchased)
            takePaid(purchase);
    }
    requestList();
}

// The list of products.

void StoreBilling::requestList() {
    std::vector<std::string> ids;
    for (const Ref<ProductVO>& product : _catalogue.products()) {
        if (!product->platformId.empty())
            ids.push_back(product->platformId);
    }
    _isListPending = !isAndroid() || !_isListLoaded;
    store().getProducts(ids);
}

void StoreBilling::onProductsLoaded(const BillingEvent& event) {
    _isListPending = _isRetryingList = false;
    if (!isAndroid() || !_isListLoaded) {
        for (const Ref<ProductVO>& product : _catalogue.products()) {
            const auto listed = std::ranges::find(event.products, product->platformId, &StoreProduct::id);
            product->active = listed != event.products.end();
            if (product->active)
                product->updatePrice(listed->priceText);
        }
        _isListLoaded = !isAndroid() || !event.products.empty();
        if (_isListLoaded)
            Context::dispatcher().dispatch(ProductEvent::PRODUCTS_LOADED);
    }
    if (!_waitingForList.empty())
        store().makePurchase(std::exchange(_waitingForList, {}));
}

void StoreBilling::onProductsFailed(const BillingEvent& event) {
    _isListLoaded = _isListPending = false;
    if (isAndroid())
        report(Value::object({{"type", "IAB Products Failed"}, {"errorData", event.errorCode}}));
    if (Context::stage().isActive() && !_isRetryingList && !isShowingError())
        showServerError("alert_serverError_products");
    if (!isAndroid()) {
        _isRetryingList = true;
        _listTimer.startOnce(LIST_RETRY_MILLIS, {this, &StoreBilling::requestList});
    }
    if (!std::exchange(_waitingForList, {}).empty())
        announceFailure();
}

// Buying.

void StoreBilling::purchase(const Ref<ProductVO>& product) {
    if (!product || !_isStarted) {
        announceFailure();
        showServerError(product ? "alert_serverError_paymentsService" : "alert_serverError_products");
        return;
    }
    // What is paid for already is not sold a second time.
    for (auto& [orderId, order] : _orders) {
        if (order.purchase.productId == product->platformId && order.state != Order::State::Refused) {
            verify(order);
            return;
        }
    }
    _waitingForList.clear();
    if (_owned.contains(product->platformId))
        store().consumePurchase(_consuming = product->platformId);
    else
        store().makePurchase(product->platformId);
}

void StoreBilling::onConsumed() {
    _owned.erase(_consuming);
    _waitingForList = std::exchange(_consuming, {});
    requestList();
}

void StoreBilling::onConsumeFailed(const BillingEvent& event) {
    _consuming.clear();
    report(Value::object({{"type", "IAB Consume Error"}, {"code", CONSUME_ERROR}, {"errorData", event.errorCode}}));
    failWithError(CONSUME_ERROR);
}

void StoreBilling::onPurchasesUpdated(const BillingEvent& event) {
    using State = StorePurchase::State;
    for (const StorePurchase& purchase : event.purchases) {
        if (purchase.state == State::Purchased) {
            takePaid(purchase);
        } else if (purchase.state != State::Purchasing && purchase.state != State::Deferred) {
            store().finishPurchase(purchase);
            if (purchase.state == State::Failed)
                failWithError(storeError());
            else if (purchase.state == State::Cancelled || purchase.state == State::NotAllowed)
                announceFailure();
            else // Refunded, restored or removed: it names its product, so that it ends no other purchase.
                announceFailure({.productId = catalogueIdOf(purchase)});
        }
    }
}

std::string StoreBilling::catalogueIdOf(const StorePurchase& purchase) const {
    const Ref<ProductVO> product = _catalogue.getProductByPlatformId(purchase.productId);
    return product ? product->id : purchase.productId;
}

void StoreBilling::onPurchaseFailed(const BillingEvent& event) {
    const std::string& code = event.errorCode;
    if (code != BillingEvent::CANCELLED && code != BillingEvent::CANCELLED_IN_DIALOG &&
        code != BillingEvent::ALREADY_OWNED) {
        if (!event.purchases.empty())
            store().finishPurchase(event.purchases.front());
        showPurchaseError(storeError());
    } else if (isAndroid()) {
        // Android's funnel counts a cancellation twice.
        announceFailure();
    }
    announceFailure();
}

// Verifying.

void StoreBilling::takePaid(const StorePurchase& purchase) {
    verify(_orders.try_emplace(orderIdOf(purchase), Order{purchase}).first->second);
}

void StoreBilling::onNetworkChanged() {
    for (auto& [orderId, order] : _orders) {
        if (Context::isOnline() && order.state == Order::State::Unanswered)
            verify(order);
    }
}

void StoreBilling::verify(Order& order) {
    if (order.state == Order::State::Verifying)
        return;
    const Ref<ProductVO> product = _catalogue.getProductByPlatformId(order.purchase.productId);
    if (!product) {
        logWarning("The purchase of {} stays unfinished: it is not in the catalogue", order.purchase.productId);
        announceFailure();
        return;
    }
    order.state = Order::State::Verifying;
    const PaymentData payment = paymentFor(order.purchase);
    const auto answered = [this, id = payment.orderId](const Value& answer) { onAnswer(id, answer); };
    Context::callsMap().verifyPayment(*product, payment, DisplayUtil::getPlatform(), {this, answered},
                                      {this, [answered] { answered({}); }});
}

void StoreBilling::onAnswer(const std::string& orderId, const Value& answer) {
    const Value& status = answer["transactionStatus"];
    const std::string packageId = answer["packageId"].toText();
    Order& order = _orders.at(orderId);
    order.state = status.isNone() ? Order::State::Unanswered : Order::State::Refused;
    // Android sells the product again only after this purchase was consumed, whether it was good or not.
    if (isAndroid() && !status.isNone())
        _owned.insert(order.purchase.productId);

    if (status.isNone()) {
        report(Value::object({{"type", "Payment Verification Error - Network failure"}, {"code", NO_ANSWER_ERROR}}));
        failWithError(NO_ANSWER_ERROR);
    } else if (status.toInt() != STATUS_VERIFIED) {
        report(Value::object(
            {{"type", "Payment Verification Error"}, {"status", status}, {"code", REFUSAL_ERRORS + status.toInt()}}));
        failWithError(REFUSAL_ERRORS + status.toInt(), {.productId = packageId, .failureCode = status.toText()});
    } else if (const Ref<ProductVO> product = _catalogue.getProductById(packageId)) {
        finishVerified(orderId, *product, answer);
    } else { // Nothing can be handed over, so the store keeps the purchase.
        Context::dispatcher().dispatch(ProductEvent::PAYMENT_SUCCESS, {.productId = packageId});
    }
}

void StoreBilling::finishVerified(const std::string& orderId, const ProductVO& product, const Value& answer) {
    store().finishPurchase(_orders.extract(orderId).mapped().purchase);
    if (isAndroid())
        requestList();
    // Without a product id the event grants nothing, and still releases a panel that waits.
    Context::dispatcher().dispatch(ProductEvent::PAYMENT_SUCCESS,
                                   {.productId = noteCredited(orderId) ? product.id : ""});
    _catalogue.trackPurchase(product, answer);
}

} // namespace lumbrook
