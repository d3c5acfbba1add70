#pragma once

#include "platform/runtime/Event.h"
#include "platform/tween/Timer.h"
#include "single/model/Stopwatch.h"
#include "single/model/vos/ProfileVO.h"

namespace lumbrook {

struct LockVO;

/// The game's one-second clock, and the countdowns that belong to no other model: the two sales, the map gate and
/// the VIP lounge. Timed features keep their deadlines as values of elapsedTime() and listen to ProfileEvent::TICK.
class ProfileModel : public Object {
public:
    /// The server's time at the last init answer, in milliseconds since the Unix epoch.
    double serverTime = 0;
    /// Seconds left in the VIP lounge.
    int vipCooldown = 0;

    /// Whole seconds since the game started.
    int elapsedTime() const { return _elapsedTime; }

    void loadProfile(const Value& data);
    /// Takes the server's list of {id, cooldown}.
    void loadLocks(const Value& data);
    /// Takes {cooldownTimer}.
    void loadVipData(const Value& data);

    void enableSpecialSale(const std::string& saleId);
    void disableSpecialSale(const std::string& saleId);
    void resetSpecialSale();
    int getSaleCooldown() const;
    /// Empty without a special sale.
    std::string getSaleId() const;

    void enableProgressiveSale(const std::string& saleId);
    void disableProgressiveSale();
    void resetProgressiveSale();
    int getProgressiveSaleCooldown() const;
    std::optional<SaleCountdown> progressiveSale() const;
    void setProgressiveSale(std::optional<SaleCountdown> sale);

    bool isDeal() const { return getSaleCooldown() > 0; }
    bool isProgressiveSale() const { return getProgressiveSaleCooldown() > 0; }
    bool isDealActive() const { return isDeal() || isProgressiveSale(); }

    /// Starts the wait at the gate before a level, if there is one.
    void createMapLock(int levelNum);
    /// Opens the gate, which takes the network. A price is paid in coins and brings the gate's boosters.
    void resetMapLock(int price = 0);
    /// Null without a gate.
    const LockVO* getMapLock() const;
    int getMapLockCooldown() const;

protected:
    void setUp() override;

private:
    void tick();
    void tickVip();
    bool isAhead(const GateCountdown& gate) const;
    void grantGateBoosters(const LockVO& lock);
    void store();

    std::optional<ProfileVO> _profile;
    std::string _storedFor; // The user whose profile this is.
    int _elapsedTime = 0;
    Timer _timer;
    Stopwatch _stopwatch;
};

} // namespace lumbrook
