#pragma once

#include "single/view/bars/player/BalanceBar.h"

namespace lumbrook {

/// The cash balance, with a button that opens the cash shop.
class CashBar : public BalanceBar {
protected:
    void setUp() override;
};

} // namespace lumbrook
