#pragma once

#include "single/view/bars/player/BalanceBar.h"

namespace lumbrook {

/// The coin balance. A tap anywhere on it opens the coin shop.
class CoinsBar : public BalanceBar {
protected:
    void setUp() override;
};

} // namespace lumbrook
