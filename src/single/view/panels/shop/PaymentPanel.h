#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

struct PaymentFunnel;
struct ProductEvent;
struct ProductVO;

/// A panel that sells for real money. It reports the steps of its funnel, and locks its buttons from the tap on one
/// of them until the purchase has ended. The goods are handed over by ProductsModel, not here.
class PaymentPanel : public Panel {
public:
    void close(Action onClose = {}) override;

protected:
    explicit PaymentPanel(const PaymentFunnel& steps) : funnel(steps) {}

    static void report(std::string_view step);
    void reportOpening() const;

    /// False when offline, which the player is told.
    bool buy(const std::string& productId);
    /// Like buy(), but tells `onOutcome` whether the product was bought, even if the panel has gone by then.
    void buyAndFollow(const std::string& productId, std::function<void(bool isBought)> onOutcome);
    virtual void setWaiting(bool isWaiting);
    /// Seconds after the start of a purchase when the close button comes back; never at 0.
    virtual double paymentTimeout() const { return 0; }
    void onPaymentFailed();
    /// The news is of another product's purchase while this panel's own one runs, which it leaves waiting: were
    /// buy and close enabled again by it, a second purchase could start over the first, and a failure reported for a
    /// refunded or restored order would release a panel that still waits on its own.
    bool isForeign(const ProductEvent& event) const;

    // The parts that the offers share.
    /// It shows the product's price, and is disabled without a product.
    void createBuyButton(const ViewBuilder& ui, const Ref<ProductVO>& product, Action action);
    /// The labels and amounts of a product's currency and lives.
    static void createGoods(const ViewBuilder& ui, const ProductVO& product);
    static void createCurrencyAmount(const ViewBuilder& ui, const ProductVO& product);
    static void createOldCost(const ViewBuilder& ui, std::string text);
    static void createCharacters(const ViewBuilder& ui);

    const PaymentFunnel& funnel;
    Ref<Button> buyButton;

private:
    std::string _purchasing; // The product whose purchase runs, while the buttons wait for it.
};

} // namespace lumbrook
