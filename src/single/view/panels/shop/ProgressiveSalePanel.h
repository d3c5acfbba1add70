#pragma once

#include "single/view/panels/shop/PaymentPanel.h"

namespace lumbrook {

/// The progressive sale: coins, hours of unlimited lives and boosters in one, for as long as its countdown runs.
class ProgressiveSalePanel : public PaymentPanel {
public:
    ProgressiveSalePanel();

    void close(Action onClose = {}) override;

protected:
    void createChildren() override;

private:
    void createAward(const ViewBuilder& ui, const DisplayObject& holder);
    void updateTimer();
    void onBuy();
    void onOutcome(bool isBought);

    Ref<ProductVO> _product;
    Ref<TextField> _txtTimer;
};

} // namespace lumbrook
