#pragma once

#include "single/view/bars/player/BalanceBar.h"

namespace lumbrook {

/// The sum of the player's best scores.
class TotalScoreBar : public BalanceBar {
protected:
    void setUp() override;
};

} // namespace lumbrook
