#pragma once

#include "platform/runtime/Object.h"
#include "single/model/vos/UserVO.h"

namespace lumbrook {

/// The player's account: the user id, the social token and the record of coins, experience and level results.
///
/// Every change is announced as a UserEvent and written to the users file. The server hears of level results and of
/// spending, never of gains: it works those out itself.
class UserModel : public Object {
public:
    static constexpr const char* DEFAULT_LOCALE = "en";
    static constexpr const char* COINS_CURRENCY = "coins";
    static constexpr const char* CASH_CURRENCY = "cash";

    static inline std::string STARS_CURRECY = COINS_CURRENCY;
    static inline std::string RATE_GAME_CURRENCY = CASH_CURRENCY;
    static inline std::string LOCKS_CURRENCY = CASH_CURRENCY;
    /// The currency of an award for time played, which this game does not give.
    static inline std::string ACTIVE_TIME_CURRENCY = COINS_CURRENCY;
    /// Rows of [points threshold, cash award, coins award] by experience level; row 0 is unused. May be absent.
    static inline Value EXPERIENCE_LEVELS;
    /// The record of a player of whom nothing is known yet.
    static const Value ACCOUNT_DEFAULT_DATA;

    /// Takes the server's or the stored record; none gives an anonymous player.
    void loadUserData(const Value& data);
    /// Also selects the user's entry in the users file, and the id that server calls carry.
    void setUserId(const std::string& id);
    const std::string& userId() const { return _userId; }

    /// Tokens stay in memory. An empty one clears it.
    void setToken(std::string_view token) { _hasToken = !token.empty(); }
    void logoutUser() { _hasToken = false; }
    /// The social service's current token, or an empty text when the player is not logged in.
    std::string token() const;

    /// Null before the first load. Each load makes a new record.
    const Ref<UserVO>& user() const { return _user; }
    const std::string& username() const { return record().username; }
    /// The name that the score lists show: a guest has none of their own and is called by a text of their language.
    std::string shownName() const;
    const std::string& photoPath() const { return record().photoPath; }
    std::string locale() const { return _user ? _user->locale : DEFAULT_LOCALE; }
    int points() const { return record().points; }
    int xpLevel() const { return record().xpLevel; }
    int coins() const { return record().coins; }
    int cash() const { return record().cash; }
    int value() const { return record().value; }

    bool hasFinishedLevel(int levelNo) const { return getLevelStars(levelNo) != 0; }
    int getBestScore(int levelNo) const { return record().highScores.at(levelNo); }
    int getLevelStars(int levelNo) const { return record().levelStars.at(levelNo); }
    int getLevelWins(int levelNo) const { return record().levelWins.at(levelNo); }
    /// How many of `stars` lie beyond the level's best so far.
    int getStarsWon(int levelNo, int stars) const;
    std::int64_t getOverallScore() const;
    int maxCompletedLevel() const { return record().levelStars.lastLevel(); }
    /// The level after the highest completed one; that one itself when a gate or the campaign's end is in the way.
    int nextLevel() const;
    /// The first level without stars; 0 before the first load.
    int nextNewLevel() const;

    /// The level being played or chosen; nextLevel() until one is set.
    int currentLevel() const { return _currentLevel != 0 ? _currentLevel : nextLevel(); }
    void setCurrentLevel(int levelNo) { _currentLevel = levelNo; }
    /// The level that the last game won for the first time, or 0.
    int justBeatLevel() const { return _justBeatLevel; }
    void setJustBeatLevel(int levelNo) { _justBeatLevel = levelNo; }

    /// Records the result of the current level and pays its prizes. `score` is 0 unless it was won; `fuuu` tells a
    /// close call and `justWOn` the level's first win.
    void saveUserScore(int score, int stars, int bubblesLeft, bool fuuu, bool justWOn);

    /// Change a balance by a signed amount. False, and no change, when the player cannot pay. A change allowed to go
    /// below 0 is only announced: it reaches neither the file nor the server until something else is written.
    bool alterCoins(int coins, bool localOnly = false, bool allowNegative = false);
    bool alterCash(int cash, bool localOnly = false, bool allowNegative = false);
    /// The same by currency name, never told to the server.
    bool alterCurrency(int amount, std::string_view currency, bool allowNegative = false);

    bool hasRated() const;
    /// Opens the store's rating and pays its bonus, once for each platform.
    bool rateGame();
    void setLocale(const std::string& locale);
    /// The time played is not measured, so there is no timer to stop when the game goes to the background.
    void stopActiveTimer() {}

private:
    const UserVO& record() const;
    int* balance(std::string_view currency);
    void recordResult(int levelNo, int score, int stars, int bubblesLeft, bool fuuu, bool justWon);
    void addExperience(int points);
    void announce();
    void write();

    std::string _userId;
    bool _hasToken = false;
    Ref<UserVO> _user;
    int _currentLevel = 0;
    int _justBeatLevel = 0;
};

} // namespace lumbrook
