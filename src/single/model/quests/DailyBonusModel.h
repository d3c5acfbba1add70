#pragma once

#include "platform/data/Record.h"
#include "platform/runtime/Callback.h"
#include "platform/tween/Timer.h"
#include "single/model/Stopwatch.h"

#include <cmath>

namespace lumbrook {

/// What a jackpot pays, any of it.
struct JackpotPrize {
    std::optional<int> coins;
    std::optional<int> spins;
    std::optional<int> unlimitedLives;
    std::map<std::string, int> helpers; // By booster name.
    RECORD_FIELDS(coins, spins, unlimitedLives, helpers)
};

/// One result of the slot machine, as the server's pay table lists it.
struct PayTableEntry {
    int id = 0;
    std::vector<int> combination;        // The middle symbol of each reel.
    Value award;                         // {coins}, {helper}, {cash} or {lives}.
    std::optional<JackpotPrize> jackpot; // Only on a jackpot.
    RECORD_FIELDS(id, combination, award, jackpot)
};

/// The machine's configuration as the server sends it. The bonuses for days come back in a row and for friends travel
/// with it, but the game pays none of them.
struct DailyBonusConfig {
    std::vector<PayTableEntry> payTable;
    int spinPrice = 0;            // 0: no paid spins.
    std::string spinCostCurrency; // "coins" or "cash".
    Value returnDays;             // Nothing reads these five.
    std::string returnDaysCurrency;
    int friendBonus = 0;
    int maxFriendsBonus = 0;
    std::string friendBonusCurrency;
    RECORD_FIELDS(payTable, spinPrice, spinCostCurrency, returnDays, returnDaysCurrency, friendBonus, maxFriendsBonus,
                  friendBonusCurrency)
};

/// The init answer's `dailyBonus`.
struct DailyBonusData {
    Value config; // The machine's: {payTable, spinPrice, spinCostCurrency, ...}.
    bool freeSpin = false;
    std::optional<double> timeOut; // Seconds to the next free spin, when the server gives one.
    int returnDays = 0;            // Days come back in a row; nothing reads it.
    double dailyBonusCooldown = 0; // Nothing reads it.
    RECORD_FIELDS(config, freeSpin, timeOut, returnDays, dailyBonusCooldown)
};

/// The slot machine's data: the server's pay table and price, today's free spin and the wait for the next one. It
/// spins each of the machine's three kinds and, when the server has answered, spends the free spin or charges the
/// price. The server draws the prize and grants it; the machine shows it and adds it to the game's own copy.
class DailyBonusModel : public Object {
public:
    // The kinds of machine.
    static constexpr int TYPE_DAILY = 1;
    static constexpr int TYPE_QUEST = 2;
    static constexpr int TYPE_KEYS = 3;
    /// Seconds from a spent free spin to the next.
    static constexpr double FREE_SPIN_WAIT = 72000;

    /// The machine's jackpot view, which sells the paid spins.
    static inline bool ENABLE_JACKPOT = true;
    /// The server's {payTable, spinPrice, spinCostCurrency, ...}; empty without one.
    static inline Value DAILY_BONUS_CONFIG;

    /// The paid spin that is under way; the machine clears it before each request.
    bool isPaid = false;
    /// The kind of the last spin asked for.
    int slotType = TYPE_DAILY;

    /// Takes the init answer's `dailyBonus`, or none.
    void loadDailyBonus(const Value& data);
    bool loaded() const { return _loaded; }
    bool isFreeSpin() const { return _isFreeSpin; }
    void resetFreeSpin() { _isFreeSpin = true; }
    /// Seconds, a little below 0 once it has run out; NaN when the server gave none.
    double getTimeToNextDailyBonus() const { return _timeOut; }
    /// Starts the wait anew once it has run out.
    void setTimeToNextDailyBonus();

    /// Whether a kind of machine has a spin that costs nothing.
    bool hasFreeSpin(int type) const;
    static int spinPrice() { return DAILY_BONUS_CONFIG["spinPrice"].toInt(); }
    /// DAILY_BONUS_CONFIG, typed.
    static DailyBonusConfig config() { return fromValue<DailyBonusConfig>(DAILY_BONUS_CONFIG); }
    static std::string spinCurrency();
    /// The player can pay for a spin, in the currency that it costs.
    static bool canAffordSpin();

    /// Asks the server for a spin of a kind. `callback` gets its answer after this has spent or charged the spin; a
    /// failed call, or an answer to a spin that the balance can no longer pay, reaches `onError` alone.
    void spinSlots(int type, Callback<void(const Value&)> callback, Action onError = {});
    /// The id of the last prize.
    int spinAwardId() const { return _award ? _award->id : 0; }
    /// The pay table's first entry of an id (the last with `isLastTaken`, as the award is), or none.
    static std::optional<PayTableEntry> findEntry(int id, bool isLastTaken = false);

protected:
    void onDispose() override;

private:
    void tick();
    /// False when the spin could not be paid for.
    bool onSpinAnswer(const Value& answer, int type);
    bool consumeSpin(int type);
    void spendFreeSpin();

    bool _loaded = false;
    bool _isFreeSpin = false;
    int _returnDays = 0;
    double _dailyBonusCooldown = 0;
    double _timeOut = std::nan("");
    std::optional<PayTableEntry> _award;
    Timer _timer;
    Stopwatch _stopwatch;
};

} // namespace lumbrook
