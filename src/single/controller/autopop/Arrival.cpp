/*
 * Decides what the player is shown on arriving at a screen, with or without a level just finished,
 * and appends it to AutoPopController::events. Nothing opens here: an entry holds a closure that
 * dispatches its event when the queue runs it. queueEvents() calls the steps in a fixed order,
 * which is also their order in the queue. Many steps ask passes(), and asking can use up a rule's
 * turn, so the place of that call within a condition matters.
 */
#include "single/controller/autopop/Arrival.h"

#include "core/managers/AssetsManager.h"
#include "core/managers/ScreensManager.h"
#include "core/utils/MathUtil.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/controller/autopop/AutoPopRules.h"
#include "single/events/MapEvent.h"
#include "single/events/ProductEvent.h"
#include "single/events/TourneyEvent.h"
#include "single/events/TutorialEvent.h"
#include "single/model/CrossPromotionModel.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/KeysModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/LivesModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/TutorialsModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/ChestsModel.h"
#include "single/model/quests/DailyBonusModel.h"
#include "single/model/quests/DailyQuestModel.h"
#include "single/model/quests/TourneyModel.h"
#include "single/model/quests/TreasureClimbModel.h"
#include "single/model/quests/TreasureHuntModel.h"
#include "single/model/shop/ProductsModel.h"
#include "single/model/social/FriendsModel.h"
#include "single/model/vos/CrossPromotionData.h"
#include "single/model/vos/PassedFriendData.h"
#include "single/model/vos/QuestIntroData.h"
#include "single/model/vos/ShareData.h"
#include "single/view/GameApp.h"

#include <algorithm>

namespace lumbrook {

namespace {

constexpr int WELCOME_MIN_LEVEL = 3;
constexpr int RATING_MIN_LEVEL = 2;
constexpr int PASSED_FRIEND_MIN_LEVEL = 3;
constexpr int LOWEST_TOP_RANK = 5;

// E is deduced from the event type alone, since std::type_identity_t keeps the second parameter
// out of deduction. That is what lets callers pass a braced list such as {.trigger = ...}.
template <class E>
void queueEvent(EventType<E> type, std::type_identity_t<E> event = {}, InitObj initObj = {}) {
    // The closure copies the type and the event, because it runs after the caller's locals are
    // gone.
    AutoPopController::events.push_back(
        {type.name, std::move(initObj), [type, event] { Context::dispatcher().dispatch(type, event); }});
}

// The init object goes in twice: inside the event for its listeners, and in the queue entry
// itself.
void queuePanel(OpenPanelEvent::Type id, const InitObj& initObj = {}) {
    queueEvent(id, {.initObj = initObj}, initObj);
}

// Works for any model with timeLeft() and isFeatureEnabled(). It only reads the one-time flag, so
// queuing an intro does not mark it as seen.
template <class Feature>
bool needsIntro(const Feature& feature, std::string_view flag) {
    return feature.timeLeft() > 0 && feature.isFeatureEnabled() && !AutoPopController::oneTimeFlags.contains(flag);
}

} // namespace

// The level is read from the member because the parameter has already been moved from, so _result
// must be declared before _level. Without a result the level is 0.
Arrival::Arrival(std::optional<GameEndData> result)
    : _result(std::move(result)), _level(_result ? _result->levelNo : 0),
      _maxLevel(Context::userModel().maxCompletedLevel()), _screen(Context::screensManager().currentScreenName()),
      _isOnQuestScreen(_screen == GameApp::TREASURE_HUNT_SCREEN || _screen == GameApp::TREASURE_CLIMB_SCREEN) {}

void Arrival::queueEvents() {
    // UPDATE_REWARD is tested first, so without a reward the launch turn is not asked for.
    if (SetupMap::UPDATE_REWARD && AutoPopRules::takeLaunchTurn("update"))
        queuePanel(OpenPanelEvent::UPDATE_PANEL);
    // Queued ahead of the offers, so the outcome of the level comes before any sale.
    if (_result)
        queueLevelEnd();
    if (Context::isRegisteredGuest() && _maxLevel >= WELCOME_MIN_LEVEL && passes("welcomePanel"))
        queuePanel(OpenPanelEvent::WELCOME_PANEL);
    if (!_isOnQuestScreen) {
        queueOffers();
        queuePassedFriend();
        queueSendLives();
    }
    // The launch turn is asked for first here, so the call is made even on a first run or offline,
    // when nothing is queued.
    if (AutoPopRules::takeLaunchTurn("progressiveSale") && !SetupMap::FIRST_RUN && Context::isOnline())
        queueEvent(ProductEvent::PROGRESSIVE_SALE_ENABLE);
    queueDailyBonus();
    if (_result && !_isOnQuestScreen) {
        queueEvent(MapEvent::FIX_LEVEL);
        queueUnlocks();
        queueCrossPromotion();
    }
    if (Context::dailyQuestModel().isDailyQuestFeatureEnabled() && AutoPopRules::takeLaunchTurn("dailyQuest"))
        queuePanel(OpenPanelEvent::DAILY_QUEST_PANEL);
    queueIntros();
    if (_result)
        queueLeaderboard();
    if (Context::keysModel().isFeatureEnabled() && Context::keysModel().prizeWaiting())
        queuePanel(OpenPanelEvent::KEYS_PANEL);
    // Carries the highest completed level, not the level just played, so it also has a value when
    // there is no result.
    if (!_isOnQuestScreen)
        queueEvent(TutorialEvent::TRIGGER_TUTORIAL, {.trigger = "returnToMap", .triggerValue = _maxLevel});
    if (_result)
        queueEvent(TourneyEvent::ON_MAP);
}

void Arrival::queueLevelEnd() {
    if (_result->isQuest) {
        queueQuestLevelEnd();
        return;
    }
    if (!_isOnQuestScreen && hasOvertakenTopFriends())
        queuePanel(OpenPanelEvent::TOP_PASSED_PANEL, *_result);
    queuePanel(OpenPanelEvent::LEVEL_END_PANEL, *_result);
}

void Arrival::queueQuestLevelEnd() {
    // Reading the quest type also resets it to 0, so a later arrival does not treat its level as
    // part of this quest. A type that matches neither branch queues nothing.
    const int questType = std::exchange(Context::gameModel().questType, 0);
    if (questType == GameModel::QUEST_DAILY) {
        queuePanel(OpenPanelEvent::DAILY_QUEST_END_PANEL, *_result);
    } else if (questType == GameModel::QUEST_TREASURE_HUNT || questType == GameModel::QUEST_TREASURE_CLIMB) {
        // Set before the call below, which builds the panel's init object from the result.
        _result->questType = questType;
        queuePanel(OpenPanelEvent::LEVEL_END_PANEL, *_result);
    }
}

// A smaller rank is a better one. On a replayed level, going from rank 7 to 4 passes, as 4 < 7 and
// 4 <= 5, while going from 9 to 6 does not. Without the configured minimum level the answer is
// false.
bool Arrival::hasOvertakenTopFriends() const {
    const Value& minLevel = Context::config()["TOP_PASSED_PANEL_MIN_LEVEL"];
    const UserVO& user = *Context::userModel().user();
    return !minLevel.isNone() && minLevel.toInt() <= _level && user.currentRank < user.previousRank &&
           user.currentRank <= (isJustBeaten() ? 0 : LOWEST_TOP_RANK);
}

// The three offers are independent, so one arrival can queue several of them.
void Arrival::queueOffers() {
    if (!SetupMap::IS_BUYER && !SetupMap::FIRST_RUN && passes("specialOffer") &&
        Context::productsModel().hasActiveProducts("specialOffer"))
        queuePanel(OpenPanelEvent::SALE_PANEL);
    if (!SetupMap::FIRST_RUN && passes("coinsPanel"))
        queuePanel(OpenPanelEvent::ADD_CURRENCY_PANEL, UserModel::COINS_CURRENCY);
    if (_maxLevel >= RATING_MIN_LEVEL && !Context::userModel().hasRated() && passes("rateGame", _level))
        queuePanel(OpenPanelEvent::RATE_PANEL);
}

void Arrival::queuePassedFriend() {
    // The empty test has to stay ahead of front() below. An arrival without a result has level 0
    // and stops at the minimum level of 3.
    const auto friends = Context::friendsModel().getLevelFriends(_level);
    if (friends.empty() || _level != _maxLevel || !isJustBeaten() || _level < PASSED_FRIEND_MIN_LEVEL ||
        _level > Context::levelsModel().maxLevel() || !Context::isOnline())
        return;
    const FriendVO& passed = *friends.front();
    queuePanel(OpenPanelEvent::PASSED_FRIEND_PANEL, PassedFriendData{.friendName = passed.username,
                                                                     .friendId = passed.userId,
                                                                     .level = _level,
                                                                     .myPicturePath = Context::userModel().photoPath(),
                                                                     .opponentPicturePath = passed.photoPath});
}

void Arrival::queueSendLives() {
    if (SetupMap::FIRST_RUN || !Context::isFBConnected())
        return;
    // Invitations and gifts have no panel on phones, but their rules still take this arrival's turn.
    const FriendsModel& friends = Context::friendsModel();
    // An empty friend list keeps its rule from being asked. Once one of the two rules passes, the
    // method ends and the lives panel has to wait for another arrival.
    if ((!friends.invitableFriends().empty() && passes("inviteFriends", _level, true)) ||
        (!friends.gameFriends().empty() && passes("sendGifts", _level, true)))
        return;
    if (friends.areFriendsForLives() && passes("sendLives", _level, true))
        queuePanel(OpenPanelEvent::SEND_LIVES_PANEL);
}

void Arrival::queueDailyBonus() {
    // Either a running VIP cooldown or the config switch is enough to offer the bonus.
    const bool isOffered = Context::profileModel().vipCooldown > 0 || Context::config()["DAILY_BONUS"];
    if (isOffered && !SetupMap::FIRST_RUN && !Context::isUnidentified() && Context::dailyBonusModel().isFreeSpin() &&
        passes("dailyBonus") && !Context::tutorialsModel().isTutorialDisplayed())
        queuePanel(OpenPanelEvent::DAILY_BONUS_PANEL);
}

void Arrival::queueUnlocks() {
    if (_result->ending != GameModel::END_SUCCESS)
        return;
    const auto zoneLevels = fromValue<std::vector<int>>(Context::config()["ZONE_UNLOCK_LEVELS"]);
    // The position in the list gives the zone number. With unlock levels {10, 25}, beating level
    // 25 finds index 1 and shares zone 2. Replaying level 25 later unlocks nothing.
    if (const auto found = std::ranges::find(zoneLevels, _level); found != zoneLevels.end() && isJustBeaten()) {
        // Requested while queuing, ahead of the two panels, rather than when they open.
        Context::assetsManager().loadAssets(AssetsMap::getCampAssets());
        queuePanel(OpenPanelEvent::SHARE_PANEL,
                   ShareData::zoneUnlocked(static_cast<int>(found - zoneLevels.begin()) + 1));
        queuePanel(OpenPanelEvent::CAMP_UPGRADE_PANEL);
    }
    // Checked apart from the zones, so one level can queue both a zone and a booster to share.
    if (const auto booster = Context::helpersModel().getJustUnlockedBooster(_level))
        queuePanel(OpenPanelEvent::SHARE_PANEL, ShareData::boosterUnlocked(booster->name));
}

void Arrival::queueCrossPromotion() {
    if (!CrossPromotionModel::ENABLE_CROSS_PROMOTION || SetupMap::FIRST_RUN)
        return;
    // Tells whether the panel was queued, so that the caller can fall back to another slot. A slot
    // without games does not ask the rule.
    const auto offer = [this](const char* slot) {
        const bool isShown = Context::crossPromotionModel().hasPromoGames(slot) && passes("crossPromotion");
        if (isShown)
            queuePanel(OpenPanelEvent::CROSS_PROMOTION_PANEL, CrossPromotionData{slot});
        return isShown;
    };
    // Queues one panel at most. With no full lives left, the out-of-lives slot is tried first and
    // the general one only if that fails. With lives left, the first test is already true and only
    // the general slot is tried.
    if (Context::livesModel().fullLives() != 0 || !offer(CrossPromotionData::OUT_OF_LIVES))
        offer(CrossPromotionData::MORE_GAMES);
}

void Arrival::queueIntros() {
    // Each treasure quest's intro is held back on the other quest's screen, but not on its own.
    if (needsIntro(Context::treasureClimbModel(), "treasureClimb") && _screen != GameApp::TREASURE_HUNT_SCREEN)
        queuePanel(OpenPanelEvent::QUEST_INTRO_PANEL, QuestIntroData{GameModel::QUEST_TREASURE_CLIMB});
    if (needsIntro(Context::treasureHuntModel(), "treasureHunt") && _screen != GameApp::TREASURE_CLIMB_SCREEN)
        queuePanel(OpenPanelEvent::QUEST_INTRO_PANEL, QuestIntroData{GameModel::QUEST_TREASURE_HUNT});
    if (_screen != GameApp::MAP_SCREEN)
        return;
    if (needsIntro(Context::chestsModel(), "treasureChests") && !Context::chestsModel().introDisplayed())
        queuePanel(OpenPanelEvent::QUEST_INTRO_PANEL, QuestIntroData{GameModel::QUEST_TREASURE_CHESTS});
    if (needsIntro(Context::tourneyModel(), "tourneyIntro") && !Context::tourneyModel().introDisplayed())
        queuePanel(OpenPanelEvent::TOURNEY_INTRO_PANEL);
}

void Arrival::queueLeaderboard() {
    constexpr int PERCENT = 100;
    const Value& rule = Context::config()["SHOW_TOURNEY_LEADERBOARD"];
    if (!rule)
        return;
    // A reference to the controller's counter, so the count outlives this object.
    int& counter = AutoPopController::tourneyGameAttemptsCounter;
    // A rule without its number of games is never due.
    const bool isDue = ++counter >= rule["showAfterGames"].toNumber();
    // While the feature is off the counter keeps growing, so the panel can be due on the first
    // counted arrival after it is switched on. With showAfterGames at 3, the third counted arrival
    // is due.
    if (!isDue || !Context::tourneyModel().isFeatureEnabled())
        return;
    // Reset before the roll, so a lost roll also waits for the full number of games again.
    counter = 0;
    // A chance of 0.25 gives 25, which wins on rolls from 1 to 25. A chance of 0 never wins, as
    // the lowest roll is 1.
    if (rule["showChance"].toNumber() * PERCENT >= MathUtil::randomInt(1, PERCENT))
        queuePanel(OpenPanelEvent::TOURNEY_PANEL);
}

bool Arrival::passes(const std::string& rule, int levelNo, bool fbLoginRequired) {
    return AutoPopController::showAutoPopupPanel(rule, levelNo, fbLoginRequired);
}

bool Arrival::isJustBeaten() const {
    return Context::userModel().justBeatLevel() == _level;
}

} // namespace lumbrook
