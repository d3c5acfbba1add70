#pragma once

#include "platform/data/Record.h"
#include "single/model/vos/LevelRecords.h"

namespace lumbrook {

/// A friend from the social network, the player seen as one, or a made-up opponent on one level.
struct FriendVO : LevelRecords {
    FriendVO() = default;
    /// From the server's entry.
    explicit FriendVO(const Value& source);

    bool isFake = false;
    std::string userId;
    std::string username;
    std::string photoPath; // An address, or the name of a packaged picture.
    int xpLevel = 0;
    int sendLifeCooldown = 0; // Seconds until the player may send them another life.
    bool invitationSent = false;
    int currentTreasureQuest = 0;
    int currentDailyQuest = 0; // Carried from the server; nothing reads it.
    RECORD_FIELDS(isFake, userId, username, photoPath, xpLevel, sendLifeCooldown, invitationSent, currentTreasureQuest,
                  currentDailyQuest)

    std::string firstName() const { return username.substr(0, username.find(' ')); }
    /// The furthest level that has a record, won or not.
    int levelsReached() const;
    int levelsWon() const;
};

} // namespace lumbrook
