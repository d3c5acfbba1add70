#pragma once

#include "single/view/bars/player/BalanceBar.h"

namespace lumbrook {

/// The player's experience level and points.
class ExperienceBar : public BalanceBar {
protected:
    void setUp() override;
};

} // namespace lumbrook
