#pragma once

#include "platform/data/Value.h"
#include "platform/services/BillingService.h"
#include "platform/tween/Timer.h"

namespace lumbrook {

class ProductsModel;
struct PaymentData;
struct ProductVO;

/// The dealings with the device's store: its list of products, purchases, and their verification by the server.
///
/// Nothing is handed over on the store's word: a paid purchase awaits the server's verdict, and only a verified one is
/// finished. One that is refused or unanswered stays unfinished in the store, which reports it again at the next start.
/// The server credits an order once; the list of credited orders in the users file makes sure that the game does too.
class StoreBilling : public Object {
public:
    explicit StoreBilling(ProductsModel& catalogue) : _catalogue(catalogue) {}

    static void storeCreditedOrders(const Value& orderIds);

    bool isStarted() const { return _isStarted; }
    bool isListLoaded() const { return _isListLoaded; }
    bool isListPending() const { return _isListPending; }

    /// Starts the store of this device's platform. Does nothing once started, or where there is no store.
    void start();
    void startIOSBilling();
    void startAndroidBilling();
    /// Asks the store for the catalogue's products.
    void requestList();
    /// Buys a product of the catalogue; nothing for a null one.
    void purchase(const Ref<ProductVO>& product);

private:
    void onSetupSucceeded();
    void onOwnedLoaded(const BillingEvent& event);
    void onProductsLoaded(const BillingEvent& event);
    void markListed(const BillingEvent& event);
    void onProductsFailed(const BillingEvent& event);
    void onConsumed(const BillingEvent& event);
    void onConsumeFailed(const BillingEvent& event);
    void onPurchasesUpdated(const BillingEvent& event);
    void onPurchaseFailed(const BillingEvent& event);

    void verify(const StorePurchase& purchase);
    void onAnswer(const Value& answer);
    void onVerified(const Value& answer);
    /// Finishes the first purchase awaiting verification whose order id is `orderId`, and forgets it.
    void finishAwaiting(const std::string& orderId);

    ProductsModel& _catalogue;
    bool _isStarted = false;
    bool _isListLoaded = false;
    bool _isListPending = false;
    bool _isRetryingList = false; // iOS, from a failed list until one arrives.
    Timer _firstListTimer;
    Timer _listRetryTimer;
    std::vector<StorePurchase> _awaiting; // Paid, in the order they came, until a verified answer.

    // Android. The purchases that the store held at the start, until the first list marks their products owned; a
    // product that is owned is consumed before it is bought again, and its purchase then waits for a fresh list.
    std::vector<StorePurchase> _ownedPurchases;
    std::string _waitingForConsumption;
};

} // namespace lumbrook
