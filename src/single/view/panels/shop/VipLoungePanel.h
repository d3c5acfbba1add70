#pragma once

#include "single/view/panels/shop/PaymentPanel.h"

namespace lumbrook {

/// Sells thirty days of the VIP lounge, and leads on to its daily bonus.
class VipLoungePanel : public PaymentPanel {
public:
    VipLoungePanel();

protected:
    void createChildren() override;

private:
    void onBuy();
    void onOutcome(bool isBought);

    Ref<ProductVO> _product;
};

} // namespace lumbrook
