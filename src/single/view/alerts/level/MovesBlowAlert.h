#pragma once

#include "single/model/GameModel.h"
#include "single/view/alerts/level/RescueAlert.h"

namespace lumbrook {

/// Offers to defuse a bomb that is about to end the level.
class MovesBlowAlert : public RescueAlert {
public:
    MovesBlowAlert()
        : RescueAlert({.layoutKey = "MovesBlowAlert",
                       .texts = "alert_movesBlow",
                       .icon = "panels/shockedPuff",
                       .helper = "neutralizeBomb",
                       .buttonText = "button_neutralize",
                       .ending = GameModel::END_BLOW}) {}
};

} // namespace lumbrook
