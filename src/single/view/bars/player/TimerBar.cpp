/*
 * Lays out a clock and a label, and on each profile tick writes the time left, taken from the
 * model of the quest given at construction. Setting up writes no time, so the first one appears
 * with the first tick.
 */
#include "single/view/bars/player/TimerBar.h"

#include "core/ui/ViewBuilder.h"
#include "platform/display/TextField.h"
#include "single/controller/Context.h"
#include "single/events/ProfileEvent.h"
#include "single/model/GameModel.h"
#include "single/model/quests/TreasureClimbModel.h"
#include "single/model/quests/TreasureHuntModel.h"

namespace lumbrook {

void TimerBar::setUp() {
    Sprite::setUp();
    const ViewBuilder ui(this, "TimerBar");
    ui.image("support", "bars/coinsBar");
    _txtTimeLeft = ui.label("txtTimeLeft");
    ui.image("clock", "bars/timer");
    Context::dispatcher().on(ProfileEvent::TICK, this, &TimerBar::onTick);
}

void TimerBar::onTick() {
    // Any other quest type matches neither branch and leaves the label alone.
    if (_questType == GameModel::QUEST_TREASURE_CLIMB)
        _txtTimeLeft->setText(Context::treasureClimbModel().getTimeLeft());
    else if (_questType == GameModel::QUEST_TREASURE_HUNT)
        _txtTimeLeft->setText(Context::treasureHuntModel().getTimeLeft());
}

} // namespace lumbrook
