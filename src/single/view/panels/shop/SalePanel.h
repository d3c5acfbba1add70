#pragma once

#include "single/view/panels/shop/PaymentPanel.h"

namespace lumbrook {

struct ProductEvent;

/// The offer for players who have never paid: coins and lives at a cut price.
class SalePanel : public PaymentPanel {
public:
    SalePanel();

protected:
    void createChildren() override;

private:
    void onPaymentSuccess(const ProductEvent& event);
};

} // namespace lumbrook
