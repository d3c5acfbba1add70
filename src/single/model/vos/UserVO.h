#pragma once

#include "platform/data/Record.h"
#include "single/model/vos/LevelRecords.h"

namespace lumbrook {

/// The player's record: who they are, what they own and how they did on each level.
struct UserVO : LevelRecords {
    static constexpr int UNRANKED = 20;

    UserVO() = default;
    /// From the server's or the stored form.
    explicit UserVO(const Value& source);
    /// The stored form.
    Value toObject() const;

    std::string guestUserId;
    std::string userId;
    std::string username;
    std::string photoPath;
    std::string locale;
    int points = 0;
    int xpLevel = 0;
    int coins = 0;
    int cash = 0;
    int value = 0;
    std::vector<int> chests;
    std::map<std::string, bool> ratings; // By platform name.
    RECORD_FIELDS(guestUserId, userId, username, photoPath, locale, points, xpLevel, coins, cash, value, chests,
                  ratings)

    // The place, from 0, among the friends' scores on the level played last. Not stored.
    int previousRank = UNRANKED;
    int currentRank = UNRANKED;
};

} // namespace lumbrook
