/*
 * Fills in the shared rescue offer for a timed level.
 */
#pragma once

#include "single/model/GameModel.h"
#include "single/view/alerts/level/RescueAlert.h"

namespace lumbrook {

/// Offers more time when it has run out.
class OutOfTimeAlert : public RescueAlert {
public:
    // With retries on, the buy button is disabled during a purchase and returns 500 ms after a
    // failed one. A successful one restarts the board, startsEngine's default.
    OutOfTimeAlert()
        : RescueAlert({.layoutKey = "OutOfTimeAlert",
                       .texts = "alert_outOfTime",
                       .icon = "panels/sad",
                       .helper = "extraTime",
                       .buttonText = "button_buyTime",
                       .ending = GameModel::END_TIMEOUT,
                       .retries = true}) {}
};

} // namespace lumbrook
