#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/SeededRandom.h"

namespace lumbrook::drive {

class Driver;

/// Plays the running level with real touches. It uses no boosters but those that a tutorial hands it, and buys nothing.
class Bot {
public:
    enum class Intent { Win, Lose };

    static bool isLevelRunning();

    explicit Bot(Driver& driver, Intent intent = Intent::Win);

    /// Does the next thing that a player would: answers a pop-up, shoots, or waits for a frame. True for a shot.
    bool act();
    /// Acts until the condition holds or the attempt is over. Fails when the game goes a minute without taking a shot.
    void playUntil(const std::function<bool()>& isDone);

    int shotsFired() const { return _shotsFired; }
    /// Whether it swapped the bubbles for its last shot.
    bool hasSwapped() const { return _hasSwapped; }

private:
    bool isTimeToShoot() const;
    double watchSwing();
    void shoot();

    Driver& _driver;
    Intent _intent;
    SeededRandom _hand;
    int _shotsFired = 0;
    bool _hasSwapped = false;
};

} // namespace lumbrook::drive
