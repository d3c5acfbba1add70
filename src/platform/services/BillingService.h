#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <string>
#include <vector>

namespace lumbrook {

struct StoreProduct {
    std::string id;
    std::string priceText; // In the player's currency and format.
};

struct StorePurchase {
    enum class State { Purchasing, Deferred, Purchased, Cancelled, Failed, Refunded, Restored, Removed, NotAllowed };

    std::string productId;
    State state = State::Purchasing;
    std::string transactionId;
    std::string receipt;

    // Android only.
    std::string json; // As the store issued it, with an "orderId".
    std::string signature;
    bool isFinished = false; // A finished purchase stays owned until it is consumed.
};

/// The store's reports, on the service.
struct BillingEvent : Event {
    using Type = EventType<BillingEvent>;

    static constexpr Type SETUP_SUCCEEDED{"setupSucceeded"};
    static constexpr Type SETUP_FAILED{"setupFailed"};
    static constexpr Type PRODUCTS_LOADED{"productsLoaded"};
    static constexpr Type PRODUCTS_FAILED{"productsFailed"};
    static constexpr Type OWNED_LOADED{"ownedLoaded"};
    static constexpr Type OWNED_FAILED{"ownedFailed"};
    /// At any time; on iOS also after set-up, for what an earlier run left unfinished.
    static constexpr Type PURCHASES_UPDATED{"purchasesUpdated"};
    static constexpr Type PURCHASE_FAILED{"purchaseFailed"};
    static constexpr Type CONSUMED{"consumed"};
    static constexpr Type CONSUME_FAILED{"consumeFailed"};

    // Error codes of PURCHASE_FAILED.
    static constexpr const char* CANCELLED = "1";
    static constexpr const char* CANCELLED_IN_DIALOG = "-1005";
    static constexpr const char* ALREADY_OWNED = "7";

    std::vector<StoreProduct> products;
    std::vector<StorePurchase> purchases;
    std::string errorCode;
};

/// The device's store. Every request is answered by a BillingEvent in a later frame.
class BillingService : public EventDispatcher {
public:
    /// Only Android's store takes the application's public key.
    virtual void connect(const std::string& publicKey) = 0;
    virtual void getProducts(const std::vector<std::string>& productIds) = 0;
    virtual void makePurchase(const std::string& productId) = 0;
    /// Tells the store that the purchase has been dealt with. It has no answer.
    virtual void finishPurchase(const StorePurchase& purchase) = 0;

    // Android only: a product cannot be bought again before its last purchase is consumed.
    virtual void getPurchases() = 0;
    virtual void consumePurchase(const std::string& productId) = 0;
};

} // namespace lumbrook
