/*
 * Fills in the shared rescue offer for a stuck board; the behaviour itself is RescueAlert's.
 */
#pragma once

#include "single/model/GameModel.h"
#include "single/view/alerts/level/RescueAlert.h"

namespace lumbrook {

/// Offers to shuffle a board on which no move is left.
class NoPossibleMovesAlert : public RescueAlert {
public:
    // With startsEngine off, a bought shuffle ends in resumeLevel() instead of restartBoard(). The
    // null icon makes createChildren() skip setIcon().
    NoPossibleMovesAlert()
        : RescueAlert({.layoutKey = "NoPossibleMovesAlert",
                       .texts = "alert_noPossibleMoves",
                       .icon = nullptr,
                       .helper = "shuffle",
                       .buttonText = "button_shuffle",
                       .ending = GameModel::END_EXIT,
                       .startsEngine = false,
                       .showsBalance = false,
                       .showsLocksCurrency = true}) {}
};

} // namespace lumbrook
