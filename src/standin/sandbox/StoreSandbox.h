#pragma once

#include "platform/data/Record.h"
#include "platform/services/BillingService.h"

namespace lumbrook::standin {

class SandboxHost;

/// A store that charges nothing. It sells the stand-in server's catalogue, behaves like the store of the device's
/// platform, and keeps the purchases that the game has not dealt with across runs.
///
/// Topics "purchase", "approval" and "store": see docs/stand-ins.md.
class StoreSandbox : public BillingService {
public:
    explicit StoreSandbox(Ref<SandboxHost> host) : _host(std::move(host)) {}

    void connect(const std::string& publicKey) override;
    void getProducts(const std::vector<std::string>& productIds) override;
    void makePurchase(const std::string& productId) override;
    void finishPurchase(const StorePurchase& purchase) override;
    void getPurchases() override;
    void consumePurchase(const std::string& productId) override;

protected:
    void setUp() override;

private:
    struct Order {
        std::string orderId;
        std::string productId;
        std::string signature;
        bool isFinished = false;
        RECORD_FIELDS(orderId, productId, signature, isFinished)

        StorePurchase toPurchase() const;
    };

    void ask(const std::string& productId);
    void onChoice(const std::string& productId, const std::string& choice);
    void pay(const std::string& productId, bool isGenuine);
    std::vector<StorePurchase> purchases() const;
    bool isBroken(std::string_view fault) const;
    void report(BillingEvent::Type type, BillingEvent event = {});
    void save();

    Ref<SandboxHost> _host;
    std::map<std::string, std::string> _prices; // By product id.
    std::vector<Order> _orders;
};

} // namespace lumbrook::standin
