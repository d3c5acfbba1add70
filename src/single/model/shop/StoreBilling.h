#pragma once

#include "platform/data/Value.h"
#include "platform/services/BillingService.h"
#include "platform/tween/Timer.h"

#include <set>

namespace lumbrook {

class ProductsModel;
struct PaymentData;
struct ProductVO;

/// The dealings with the device's store: its list of products, purchases, and their verification by the server.
///
/// A paid purchase is finished only once the server has verified it. Until then the store keeps it, and it is tried
/// again when the network returns, when the same product is asked for, and at the next start. The server credits an
/// order once; the list of credited orders in the users file makes sure that the game does too.
class StoreBilling : public Object {
public:
    explicit StoreBilling(ProductsModel& catalogue) : _catalogue(catalogue) {}

    static void storeCreditedOrders(const Value& orderIds);

    bool isStarted() const { return _isStarted; }
    bool isListLoaded() const { return _isListLoaded; }
    bool isListPending() const { return _isListPending; }

    /// Starts the store of this device's platform. Does nothing once started, or on a device without a store.
    void start();
    void startIOSBilling();
    void startAndroidBilling();
    void requestList();
    /// Unless the store defers it, this ends in one of the two payment events, also for a null product.
    void purchase(const Ref<ProductVO>& product);

private:
    /// A purchase that is paid for and not yet finished.
    struct Order {
        enum class State { Unanswered, Verifying, Refused };

        StorePurchase purchase;
        State state = State::Unanswered;
    };

    void subscribe();
    void onSetupSucceeded();
    void onOwnedLoaded(const BillingEvent& event);
    void onProductsLoaded(const BillingEvent& event);
    void onProductsFailed(const BillingEvent& event);
    void onConsumed();
    void onConsumeFailed(const BillingEvent& event);
    void onPurchasesUpdated(const BillingEvent& event);
    void onPurchaseFailed(const BillingEvent& event);
    void onNetworkChanged();

    void takePaid(const StorePurchase& purchase);
    /// The catalogue's id of the product that a store purchase is of.
    std::string catalogueIdOf(const StorePurchase& purchase) const;
    void verify(Order& order);
    void onAnswer(const std::string& orderId, const Value& answer);
    void finishVerified(const std::string& orderId, const ProductVO& product, const Value& answer);

    ProductsModel& _catalogue;
    bool _isStarted = false;
    bool _isListLoaded = false;
    bool _isListPending = false;
    bool _isRetryingList = false;
    Timer _listTimer;
    std::map<std::string, Order> _orders; // By order id.

    // Android. A product that is bought again is first consumed; the purchase then waits for a fresh list.
    std::set<std::string> _owned;
    std::string _consuming;
    std::string _waitingForList;
};

} // namespace lumbrook
