#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

struct HelperVO;

/// Asks whether to buy a booster that the player has none of. It is opened with a ConfirmBuyData, and pauses the level.
class ConfirmBuyPanel : public Panel {
public:
    void close(Action onClose = {}) override;

protected:
    void createChildren() override;

private:
    void createBooster(const ViewBuilder& ui, const HelperVO& helper);
    void createAdvertButton(const ViewBuilder& ui, const std::string& booster);
    void updateBalance();
    void onBuy();

    Ref<HelperVO> _helperVO;
    std::optional<std::string> _triggerName; // The advert that gives the booster away, when there is one.
    Ref<TextField> _txtBalance;
};

} // namespace lumbrook
