/*
 * Keeps the player's record in memory, changes it by level results, payments, ratings and
 * language, and passes the changes on. The usual path is to edit `_user`, announce() the change to
 * listeners, write() the whole record to storage, and then tell the server through the calls map.
 * Getters read through record(), which also works before a load, while balance() hands out the
 * number to change, or null. loadUserData() must have run before a change can take effect: the
 * public methods that make changes check for this, and write() relies on it.
 */
#include "single/model/UserModel.h"

#include "core/managers/LangManager.h"
#include "core/managers/StorageManager.h"
#include "core/service/ServiceCaller.h"
#include "core/utils/DisplayUtil.h"
#include "platform/services/Services.h"
#include "platform/services/SocialService.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/StatsController.h"
#include "single/events/UserEvent.h"
#include "single/model/HelpersModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/LivesModel.h"
#include "single/model/ProfileModel.h"

namespace lumbrook {

namespace {

// The integer division drops the rest: a score of 1234 gives 123 points.
constexpr int SCORE_PER_POINT = 10;

// The columns of EXPERIENCE_LEVELS.
enum ExperienceColumn { THRESHOLD, CASH_AWARD, COINS_AWARD };

// A level's row holds the points that end that level. With thresholds 100 in row 1 and 250 in row
// 2, 99 points give level 1, 100 give level 2, and 250 give level 3, one past the last row, where
// the missing row stops the loop.
int computeXPLevel(int points) {
    const Value& table = UserModel::EXPERIENCE_LEVELS;
    int level = 1;
    while (table[level] && points >= table[level][THRESHOLD].toNumber())
        ++level;
    return level;
}

/// The server may send any balance, so a sum stops at the largest int.
void gain(int& count, int amount) {
    // `count` is widened before the addition, which would otherwise overflow as an int before the
    // clamp: 2147483647 plus 10 stays 2147483647.
    count = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, INT32_MIN, INT32_MAX));
}

} // namespace

// The xpLevel of 1 matches the lowest result of computeXPLevel(), so a new player's first points
// do not pass for a rise in level.
const Value UserModel::ACCOUNT_DEFAULT_DATA = Value::object({{"userId", StorageManager::UNIDENTIFIED_ACCOUNT},
                                                             {"username", "Anonymous"},
                                                             {"photoPath", "anonymous"},
                                                             {"locale", DEFAULT_LOCALE},
                                                             {"points", 0},
                                                             {"xpLevel", 1},
                                                             {"coins", 0},
                                                             {"cash", 0},
                                                             {"value", 0},
                                                             {"highScores", Value::list()},
                                                             {"levelStars", Value::list()},
                                                             {"levelNums", Value::list()},
                                                             {"levelFails", Value::list()},
                                                             {"chests", Value::list()}});

void UserModel::loadUserData(const Value& data) {
    _user = std::make_shared<UserVO>(data.isNone() ? ACCOUNT_DEFAULT_DATA : data);
    // The texts have no fallback language: a record without one would show every text by its key.
    if (_user->locale.empty())
        _user->locale = DEFAULT_LOCALE;
    // The language changes before the announcement, so listeners that redraw their texts already
    // get the new one.
    Context::langManager().setLocale(_user->locale);
    write();
    announce();
}

void UserModel::setUserId(const std::string& id) {
    _userId = id;
    // An empty id leaves the selected storage entry as it is, but still replaces the id that
    // server calls carry.
    if (!id.empty())
        Context::storageManager().setActiveUser(id);
    Context::serviceCaller().setUserId(id);
}

std::string UserModel::shownName() const {
    return username().empty() ? Context::langManager().getLang("name_guest") : username();
}

// Only a flag is kept here; the text is read from the social service at each call, the access
// token before the authentication token. After logoutUser() the result is empty even if the
// service still holds a token.
std::string UserModel::token() const {
    const Ref<SocialService>& social = services().social;
    if (!_hasToken || !social)
        return {};
    if (const auto accessToken = social->accessToken())
        return accessToken->text;
    return social->authenticationToken().value_or("");
}

// With a best of 2 stars, a result of 3 wins 1 and a result of 1 wins 0. A negative stored value
// counts as no stars.
int UserModel::getStarsWon(int levelNo, int stars) const {
    return std::max(0, stars - std::max(0, getLevelStars(levelNo)));
}

std::int64_t UserModel::getOverallScore() const {
    std::int64_t sum = 0;
    for (const auto& [levelNo, score] : record().highScores.entries())
        sum += score;
    return sum;
}

int UserModel::nextLevel() const {
    const int completed = maxCompletedLevel();
    return Context::levelsModel().isAllowedLevel(completed + 1) ? completed + 1 : completed;
}

// Finds gaps that nextLevel() passes over: with stars on levels 1, 2 and 4 this gives 3.
int UserModel::nextNewLevel() const {
    if (!_user)
        return 0;
    int levelNo = 1;
    while (hasFinishedLevel(levelNo))
        ++levelNo;
    return levelNo;
}

void UserModel::saveUserScore(int score, int stars, int bubblesLeft, bool fuuu, bool justWOn) {
    if (!_user)
        return;
    // Read once, because with no level set currentLevel() follows nextLevel(), which can move on
    // as soon as the result is recorded.
    const int levelNo = currentLevel();
    // Must come before recordResult(), which raises the stored best and would leave no new stars
    // to pay for.
    const int starsWon = getStarsWon(levelNo, stars);
    recordResult(levelNo, score, stars, bubblesLeft, fuuu, justWOn);

    // The prize is a single entry chosen by the number of new stars: going from 1 star to 3 pays
    // entry 1, not entries 0 and 1 together.
    if (int* prizeBalance = balance(STARS_CURRECY); prizeBalance && starsWon > 0)
        gain(*prizeBalance, Context::config()["STARS_PRIZE"][starsWon - 1].toInt());
    if (EXPERIENCE_LEVELS)
        addExperience(score / SCORE_PER_POINT);
    // nextLevel() counts the win here because the stars are already recorded.
    if (justWOn)
        Context::profileModel().createMapLock(nextLevel());

    announce();
    write();
    Context::callsMap().saveUserData(levelNo, score, stars, _user->levelFails.at(levelNo),
                                     _user->fuuuFactor.at(levelNo), _user->levelWins.at(levelNo),
                                     Context::helpersModel().helpersUsed());
}

// Best score and stars never drop, wins count on each replay, and the first win clears the
// failures before it.
void UserModel::recordResult(int levelNo, int score, int stars, int bubblesLeft, bool fuuu, bool justWon) {
    if (justWon)
        _user->levelFails.set(levelNo, 0);
    if (score > 0)
        _user->levelWins.add(levelNo, 1);
    _user->highScores.set(levelNo, std::max(score, getBestScore(levelNo)));
    _user->levelStars.set(levelNo, std::max(stars, getLevelStars(levelNo)));
    // A loss counts as a failure only when the bubbles ran out; giving up with some left does not.
    if (score == 0 && bubblesLeft == 0) {
        _user->levelFails.add(levelNo, 1);
        _user->fuuuFactor.add(levelNo, fuuu ? 1 : 0);
    }
    _user->levelNums.set(levelNo, levelNo);
}

// The level is worked out anew from the total points, and only a rise pays. A jump over several
// levels pays one row, that of the level reached.
void UserModel::addExperience(int points) {
    gain(_user->points, points);
    const int oldLevel = std::exchange(_user->xpLevel, computeXPLevel(_user->points));
    if (_user->xpLevel <= oldLevel)
        return;
    const Value& row = EXPERIENCE_LEVELS[_user->xpLevel];
    gain(_user->cash, row[CASH_AWARD].toInt());
    gain(_user->coins, row[COINS_AWARD].toInt());
    Context::livesModel().refillLives();
}

bool UserModel::alterCoins(int coins, bool localOnly, bool allowNegative) {
    const bool isAccepted = alterCurrency(coins, COINS_CURRENCY, allowNegative);
    // The server gets the amount spent as a positive number: alterCoins(-50) sends 50. Refused,
    // local and allowed-negative changes are not sent.
    if (isAccepted && coins < 0 && !localOnly && !allowNegative)
        Context::callsMap().removeCoins(-coins);
    return isAccepted;
}

bool UserModel::alterCash(int cash, bool localOnly, bool allowNegative) {
    const bool isAccepted = alterCurrency(cash, CASH_CURRENCY, allowNegative);
    if (isAccepted && cash < 0 && !localOnly && !allowNegative)
        Context::callsMap().removeCash(-cash);
    return isAccepted;
}

// An unknown currency, or no record yet, is refused even for an amount of 0. With a balance of 30,
// a change of -50 is refused unless `allowNegative` is set, which leaves -20.
bool UserModel::alterCurrency(int amount, std::string_view currency, bool allowNegative) {
    int* current = balance(currency);
    if (!current)
        return false;
    if (amount == 0)
        return true;
    if (std::int64_t{*current} + amount < 0 && !allowNegative)
        return false;
    gain(*current, amount);
    announce();
    if (!allowNegative)
        write();
    return true;
}

bool UserModel::hasRated() const {
    // Answering true before the first load also keeps rateGame() from touching a missing record.
    if (!_user)
        return true;
    const auto rating = _user->ratings.find(DisplayUtil::getPlatform());
    return rating != _user->ratings.end() && rating->second;
}

bool UserModel::rateGame() {
    if (hasRated())
        return false;
    const std::string platform = DisplayUtil::getPlatform();
    const int bonus = Context::config()["RATE_PANEL_BONUS"].toInt();
    _user->ratings[platform] = true;
    // A currency without a balance pays nothing, yet the platform still counts as rated.
    if (int* bonusBalance = balance(RATE_GAME_CURRENCY))
        gain(*bonusBalance, bonus);
    announce();
    write();

    Context::callsMap().rateGame(platform);
    Context::statsController().awardStat(RATE_GAME_CURRENCY, bonus, "rate_game_bonus", false);
    Context::statsController().ratingStat(true);
    return true;
}

void UserModel::setLocale(const std::string& locale) {
    if (!_user || _user->locale == locale)
        return;
    _user->locale = locale;
    // The new texts must be in place before LOCALE_CHANGE goes out below.
    Context::langManager().setLocale(locale);
    write();
    Context::callsMap().changeLocale(locale);
    Context::dispatcher().dispatch(UserEvent::LOCALE_CHANGE);
}

// Getters get an empty record before the first load. A reference into a loaded record lasts until
// the next load, unless the caller holds user() as well.
const UserVO& UserModel::record() const {
    static const UserVO BEFORE_LOADING;
    return _user ? *_user : BEFORE_LOADING;
}

// The pointer leads into the current record, so it must not be kept across loadUserData().
int* UserModel::balance(std::string_view currency) {
    if (_user && currency == COINS_CURRENCY)
        return &_user->coins;
    if (_user && currency == CASH_CURRENCY)
        return &_user->cash;
    return nullptr;
}

void UserModel::announce() {
    Context::dispatcher().dispatch(UserEvent::USER_DATA_CHANGE, {.user = _user.get()});
}

// Needs a loaded record, as there is no null check here.
void UserModel::write() {
    Context::storageManager().userData().set("userData", _user->toObject());
    Context::storageManager().flushData();
}

} // namespace lumbrook
