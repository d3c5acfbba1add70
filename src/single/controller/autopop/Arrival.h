#pragma once

#include "single/controller/AutoPopController.h"
#include "single/model/vos/GameEndData.h"

#include <optional>

namespace lumbrook {

/// One arrival at the map or a treasure screen, and the events that it adds to the queue of automatic pop-ups.
class Arrival {
public:
    /// `result` is that of the level just played, if the player comes from one.
    explicit Arrival(std::optional<GameEndData> result);

    void queueEvents();

private:
    void queueLevelEnd();
    void queueQuestLevelEnd();
    bool hasOvertakenTopFriends() const;
    void queueOffers();
    void queuePassedFriend();
    void queueSendLives();
    void queueDailyBonus();
    void queueUnlocks();
    void queueCrossPromotion();
    void queueIntros();
    void queueLeaderboard();

    bool passes(const std::string& rule, int levelNo = 0, bool fbLoginRequired = false);
    bool isJustBeaten() const;

    std::optional<GameEndData> _result;
    int _level;
    int _maxLevel;
    std::string _screen;
    bool _isOnQuestScreen;
};

} // namespace lumbrook
