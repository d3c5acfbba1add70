#pragma once

#include "platform/data/Value.h"

#include "platform/tween/Timer.h"
#include "single/model/Stopwatch.h"
#include <functional>

namespace lumbrook {

/// The player's lives. They are a real number that grows by one every FREE_LIFE_TIME seconds up to the number of
/// slots: 3.42 is three lives and 42 % of the next. While unlimited lives run, nothing takes or adds any.
class LivesModel : public Object {
public:
    // What the shop's lives products award.
    static constexpr const char* WEEK_PACKAGE = "week";
    static constexpr const char* DAY_PACKAGE = "day";
    static constexpr const char* HOUR_PACKAGE = "hour";
    static constexpr const char* SLOT_PACKAGE = "slot";
    static constexpr const char* REFILL_PACKAGE = "refill";

    static inline int FREE_LIFE_TIME = 1800;
    static inline bool ENABLE_LOCAL_NOTIFICATIONS = false;

    /// Takes the server's or the stored record, and adds what has grown back since its time stamp.
    void loadLives(const Value& data);
    /// Reloads the lives from the server, after it has granted some.
    void getLives(Action callback = {});

    void removeLife(int level);
    void addLife();
    void refillLives();
    /// Adds lives without telling the server.
    void alterLives(int amount = 1);

    /// Whole lives; 1 while unlimited lives run.
    int fullLives() const;
    /// In seconds.
    int timeToNextLife() const;
    int lifeSlots() const { return _slots; }
    bool hasUnlimitedLives() const { return _unlimitedSeconds > 0; }
    bool hasMaximumLives() const { return fullLives() == _slots; }
    bool hasMaximumSlots() const;
    /// As shown to the player: in days, in hours or as a clock.
    std::string timeLeftForUnlimitedLives() const;

private:
    bool canGain() const { return !hasUnlimitedLives() && _lives < _slots; }
    /// Changes the lives, tells whoever shows them, stores them and then tells the server, if it is to know.
    void change(double amount, const std::function<void()>& tellServer = {});
    void tick();
    void regenerate(double seconds);
    void startTimer();
    void write();
    void updateNotification();

    double _lives = 0;
    int _slots = 0;
    int _unlimitedSeconds = 0;
    Timer _timer;
    Stopwatch _stopwatch;
};

} // namespace lumbrook
