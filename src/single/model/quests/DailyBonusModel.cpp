#include "single/model/quests/DailyBonusModel.h"

#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/StatsController.h"
#include "single/events/DailyBonusEvent.h"
#include "single/model/KeysModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/DailyQuestModel.h"

namespace lumbrook {

void DailyBonusModel::onDispose() {
    _timer.stop();
    Object::onDispose();
}

void DailyBonusModel::loadDailyBonus(const Value& data) {
    _loaded = true;
    if (data.isObject()) {
        const auto bonus = fromValue<DailyBonusData>(data);
        DAILY_BONUS_CONFIG = bonus.config.isObject() ? bonus.config : Value::object();
        _isFreeSpin = bonus.freeSpin;
        _returnDays = bonus.returnDays;
        _dailyBonusCooldown = bonus.dailyBonusCooldown;
        _timeOut = bonus.timeOut.value_or(std::nan(""));
    } else {
        DAILY_BONUS_CONFIG = Value::object();
    }
    if (!_timer.isRunning()) {
        _stopwatch.reset();
        _timer.start(Stopwatch::TICK_MILLIS, {this, &DailyBonusModel::tick});
    }
}

// Without a wait a tick does nothing, not even take the time: the first tick of a wait given later counts a second.
void DailyBonusModel::tick() {
    if (std::isnan(_timeOut))
        return;
    const double elapsed = _stopwatch.lap();
    if (_timeOut > 0)
        _timeOut -= elapsed;
    Context::dispatcher().dispatch(DailyBonusEvent::CURRENT_TIME_UPDATE);
}

void DailyBonusModel::setTimeToNextDailyBonus() {
    if (_timeOut <= 0)
        _timeOut = FREE_SPIN_WAIT;
}

bool DailyBonusModel::hasFreeSpin(int type) const {
    switch (type) {
    case TYPE_QUEST:
        return Context::dailyQuestModel().freeSpins() > 0;
    case TYPE_KEYS:
        return Context::keysModel().freeSpins() > 0;
    default:
        return _isFreeSpin;
    }
}

std::string DailyBonusModel::spinCurrency() {
    const std::string currency = DAILY_BONUS_CONFIG["spinCostCurrency"].toText();
    return currency.empty() ? "coins" : currency;
}

bool DailyBonusModel::canAffordSpin() {
    const UserModel& user = Context::userModel();
    return (spinCurrency() == "cash" ? user.cash() : user.coins()) >= spinPrice();
}

void DailyBonusModel::spinSlots(int type, Callback<void(const Value&)> callback, Action onError) {
    slotType = type;
    if (!hasFreeSpin(type))
        isPaid = true;
    else if (type != TYPE_QUEST && type != TYPE_KEYS)
        isPaid = false;
    // The spin is spent here even when the panel that asked for it has gone.
    const CallsMap::OnAnswer onAnswer(this, [this, callback, type, onError](const Value& answer) {
        if (onSpinAnswer(answer, type))
            callback(answer);
        else if (onError)
            onError();
    });
    Context::callsMap().spinSlots(isPaid, type, onAnswer, onError);
    if (isPaid)
        Context::statsController().helperStat("paid_spin", spinPrice());
}

bool DailyBonusModel::onSpinAnswer(const Value& answer, int type) {
    std::optional<PayTableEntry> previous = _award;
    if (auto entry = findEntry(answer.toInt(), true))
        _award = std::move(entry);
    if (consumeSpin(type))
        return true;
    // A spin that the player can no longer pay for wins nothing: a prize with no price paid is a failure reported
    // as a success.
    _award = std::move(previous);
    return false;
}

// A free spin that is still there at the answer is spent; otherwise the price is charged, whatever was spent while
// the answer was on its way.
bool DailyBonusModel::consumeSpin(int type) {
    if (!hasFreeSpin(type))
        return Context::userModel().alterCurrency(-spinPrice(), spinCurrency());
    if (type == TYPE_QUEST)
        Context::dailyQuestModel().setFreeSpins(Context::dailyQuestModel().freeSpins() - 1);
    else if (type == TYPE_KEYS)
        Context::keysModel().setFreeSpins(Context::keysModel().freeSpins() - 1);
    else
        spendFreeSpin();
    return true;
}

// The wait for the next one starts with the answer, so that nothing that counts it down can take the spin for due
// while the reels still turn, or after their panel has gone: an answer that names no prize closes the machine before
// its reels stop, and the map would otherwise offer at once a free spin that the server no longer has.
void DailyBonusModel::spendFreeSpin() {
    _isFreeSpin = false;
    setTimeToNextDailyBonus();
}

std::optional<PayTableEntry> DailyBonusModel::findEntry(int id, bool isLastTaken) {
    std::optional<PayTableEntry> found;
    for (const Value& entry : DAILY_BONUS_CONFIG["payTable"].items()) {
        if (entry["id"].toInt() != id)
            continue;
        found = fromValue<PayTableEntry>(entry);
        if (!isLastTaken)
            break;
    }
    return found;
}

} // namespace lumbrook
