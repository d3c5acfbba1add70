#pragma once

#include "single/view/panels/shop/PaymentPanel.h"

namespace lumbrook {

struct ProductEvent;

/// The special deal that follows a coin purchase: more coins, with lives, for as long as its countdown runs.
class SpecialSalePanel : public PaymentPanel {
public:
    SpecialSalePanel();

    void init() override;

protected:
    void createChildren() override;

private:
    void updateTimer();
    void onPaymentSuccess(const ProductEvent& event);

    Ref<ProductVO> _product;
    Ref<TextField> _txtTimer;
};

} // namespace lumbrook
