#pragma once

#include "single/view/panels/shop/PaymentPanel.h"

namespace lumbrook {

class CurrencyItem;
struct ProductEvent;

/// The coin shop: a row for each package, in the sale theme of the moment. It is opened with "coins" or "cash".
class AddCurrencyPanel : public PaymentPanel {
public:
    /// Seconds until the close button comes back during a purchase; 0 keeps it off until the purchase ends.
    static inline double PAYMENT_TIMEOUT = 0;

    AddCurrencyPanel();

    void close(Action onClose = {}) override;

protected:
    void createChildren() override;
    void setWaiting(bool isWaiting) override;
    double paymentTimeout() const override { return PAYMENT_TIMEOUT; }

private:
    void subscribe();
    void createRows(const ViewBuilder& ui, const std::string& currency, const std::string& sale);
    /// False when nothing can be sold now; the panel then says why and closes.
    bool checkStore();
    void onProductsLoaded();
    void onBuy(const ProductEvent& event);
    void onPaymentSuccess(const ProductEvent& event);
    /// Closes once the coins have grown past what the player had when the panel opened, or when this panel's own
    /// purchase has been verified however little it left of them.
    void onCheckUserBalance(const ProductEvent& event);
    void triggerDealPanel() const;

    bool _gapAdjusted = false; // The rows have closed up over a bonus tab.
    int _currentAmount = 0;    // The coins when the panel was built.

    std::vector<Ref<CurrencyItem>> _rows;
    std::string _purchasedProduct;
};

} // namespace lumbrook
