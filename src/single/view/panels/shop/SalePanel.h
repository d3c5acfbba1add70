#pragma once

#include "single/view/panels/shop/PaymentPanel.h"

namespace lumbrook {

struct ProductEvent;

/// The offer for players who have never paid: coins and lives at a cut price.
class SalePanel : public PaymentPanel {
public:
    /// Seconds until the close button comes back during a purchase; 0 keeps it off until the purchase ends.
    static inline double PAYMENT_TIMEOUT = 0;

    SalePanel();

protected:
    void createChildren() override;
    double paymentTimeout() const override { return PAYMENT_TIMEOUT; }

private:
    void onPaymentSuccess(const ProductEvent& event);
};

} // namespace lumbrook
