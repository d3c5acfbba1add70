/*
 * Answers the `quests` state key with one object, put together from three models and the list of
 * open pop-ups. The key first makes sure that the context and its config exist. The helpers depend
 * on that, as they go to the models without a check of their own.
 */
#include "core/managers/PopUpManager.h"
#include "drive/Registry.h"
#include "single/controller/Context.h"
#include "single/model/KeysModel.h"
#include "single/model/quests/DailyBonusModel.h"
#include "single/model/quests/TourneyModel.h"
#include "single/view/panels/quests/DailyBonusPanel.h"

#include <cmath>

namespace lumbrook::drive {

namespace {

Value tourneyState() {
    TourneyModel& tourney = Context::tourneyModel();
    Value state = Value::object({{"enabled", tourney.isFeatureEnabled()}, {"timeLeft", tourney.timeLeft()}});
    // Without a user of one's own the entry `myself` is left out of the answer.
    if (const Ref<TourneyUserVO>& myself = tourney.myself())
        state.set("myself", Value::object({{"stars", myself->stars}, {"rank", myself->rank}}));
    return state;
}

Value keysState() {
    const KeysModel& keys = Context::keysModel();
    return Value::object({{"collected", keys.keysCollected()},
                          {"target", keys.keysToCollect()},
                          {"prizeWaiting", keys.prizeWaiting()},
                          {"freeSpins", keys.freeSpins()}});
}

/// Whether the machine on top, if any, is in its jackpot view.
bool isJackpotViewShown() {
    // Runs from the last panel to the first, so with two machines open the later one in the list
    // answers.
    const auto& panels = Context::popUpManager().panels();
    for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel)
        if (const auto machine = std::dynamic_pointer_cast<DailyBonusPanel>(*panel))
            return machine->isJackpotView();
    return false;
}

Value slotsState() {
    const DailyBonusModel& bonus = Context::dailyBonusModel();
    const double wait = bonus.getTimeToNextDailyBonus();
    // A wait that is NaN is answered as an empty value, and others are floored, so 59.9 seconds
    // read as 59.
    return Value::object({{"freeSpin", bonus.isFreeSpin()},
                          {"timeOut", std::isnan(wait) ? Value() : Value(std::floor(wait))},
                          {"award", bonus.spinAwardId()},
                          {"jackpotView", isJackpotViewShown()}});
}

/// The tournament, the keys and the slot machine, as the game sees them.
const StateKey QUESTS("quests", [](Driver&) {
    if (!Context::hasInstance() || !Context::config())
        return Value();
    return Value::object({{"tourney", tourneyState()}, {"keys", keysState()}, {"slots", slotsState()}});
});

} // namespace

} // namespace lumbrook::drive
