/*
 * Carries one attempt at a level from start to end, passing it to the models, the statistics, the
 * server and the next screen. begin() takes the life and registers the attempt, and finish() later
 * settles it along one of two paths, for map levels or for quest levels. Both paths end in
 * leaveLevel(), except after a logout, which changes no screen here. The state lives in the shared
 * models of Context, so order matters: whatever is compared with the player's earlier best has to
 * be read before the new result is saved.
 */
#include "single/model/levels/AttemptReport.h"

#include "core/managers/PopUpManager.h"
#include "core/managers/StorageManager.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/FunnelController.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/controller/StatsController.h"
#include "single/events/GameEvent.h"
#include "single/model/GameModel.h"
#include "single/model/KeysModel.h"
#include "single/model/LivesModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/ChestsModel.h"
#include "single/model/quests/DailyQuestModel.h"
#include "single/model/quests/TourneyModel.h"
#include "single/model/quests/TreasureClimbModel.h"
#include "single/model/quests/TreasureHuntModel.h"
#include "single/model/shop/DealsModel.h"
#include "single/model/shop/ProductsModel.h"
#include "single/model/social/FriendsModel.h"
#include "single/model/vos/MapShowData.h"
#include "single/view/GameApp.h"
#include "single/view/game/GameEffects.h"
#include "single/view/game/RigUtils.h"

namespace lumbrook::AttemptReport {

namespace {

constexpr double BANNER_SCALE = 1.3;
constexpr int BANNER_LIMIT_MILLIS = 4000;
// The wins that lead up to a first purchase.
constexpr int TRACKED_WINS[] = {1, 2, 5};

// `costsLife` makes begin() take a life and a win give it back. `leavingFails` makes walking out
// count as a failure instead of leaving no result.
struct Quest {
    SeededQuestModel& model;
    const char* screen;
    bool costsLife;
    bool leavingFails;
};

// Any type other than the hunt or the climb is treated as the daily quest, which costs no life and
// returns to the map.
Quest questOf(int questType) {
    if (questType == GameModel::QUEST_TREASURE_HUNT)
        return {Context::treasureHuntModel(), GameApp::TREASURE_HUNT_SCREEN, true, false};
    if (questType == GameModel::QUEST_TREASURE_CLIMB)
        return {Context::treasureClimbModel(), GameApp::TREASURE_CLIMB_SCREEN, true, true};
    return {Context::dailyQuestModel(), GameApp::MAP_SCREEN, false, false};
}

bool isWon(const GameEndData& result) {
    return result.ending == GameModel::END_SUCCESS;
}

bool wasRigged() {
    return RigUtils::instance() && RigUtils::instance()->isRigEnabled();
}

// Running at both ends of a map level, this leaves the rank before and after it: place 4 at the
// start and 2 at the end give previousRank 4 and currentRank 2. Ranks count from 0, and stay as
// they were when the player is not in the list.
void updateRanks(int levelNo) {
    const UserModel& player = Context::userModel();
    const auto scores = Context::friendsModel().getTopScoresProvider(levelNo, true, true);
    const auto own = std::ranges::find(scores, player.userId(), &FriendVO::userId);
    if (own != scores.end())
        player.user()->previousRank = std::exchange(player.user()->currentRank, static_cast<int>(own - scores.begin()));
}

void sendResultStat(const GameEndData& result, bool fuuu) {
    StatsController& stats = Context::statsController();
    if (isWon(result))
        stats.levelCompleteStat(result.score, result.stars, wasRigged(), RigUtils::isEasyEnabled);
    else
        stats.levelFailedStat(result.ending, fuuu, wasRigged(), RigUtils::isEasyEnabled);
}

void leaveLevel(const GameEndData& result, const char* screen, int showLevelWon = 0) {
    AutoPopController::registerGameEndData(result);
    // Copies what it needs, since a banner may run it after this function has returned. `screen`
    // is copied as a pointer only, so its text must outlive the banner, as the GameApp constants
    // do.
    const Action leave(&Context::gameModel(), [=] {
        Context::dispatcher().dispatch(GameEvent::END_GAME,
                                       {.endType = result.ending, .score = result.score, .stars = result.stars});
        changeScreen(screen, MapShowData{.showLevelWon = showLevelWon});
    });
    // Exactly one side runs `leave`: the banner if it plays, otherwise the else branch below, at
    // once. A player who walks out gets no banner.
    const bool hasBanner =
        result.ending != GameModel::END_EXIT && GameEffects::playBanner(isWon(result) ? "LevelComplete" : "LevelFailed",
                                                                        BANNER_SCALE, BANNER_LIMIT_MILLIS, leave);
    if (hasBanner)
        GameEffects::playSound(isWon(result) ? "levelComplete" : "levelFailed");
    else
        leave();
}

void forgetAttemptTimes(int levelNo) {
    Value& stored = Context::storageManager().userData();
    for (const char* times : {"levelLastAttemptTimestamps", "levelInitialAttemptTimestamps"})
        if (stored.has(times))
            stored.edit(times).erase(std::to_string(levelNo));
}

void finishMapLevel(const GameEndData& result, bool fuuu) {
    UserModel& player = Context::userModel();
    ChestsModel& chests = Context::chestsModel();
    const int levelNo = result.levelNo;
    // Must be read before saveUserScore(), which stores the new best score and would make every
    // win look like a repeat.
    const bool isFirstWin = isWon(result) && player.getBestScore(levelNo) == 0;
    // Asked afresh at each use, because the quest can be switched off in between, as happens just
    // below.
    const auto isChestLevel = [&] { return chests.isFeatureEnabled() && chests.isQuestActive(); };
    // Offline the chests are off and record nothing. The attempt still ends, or the next level won would open the
    // chest.
    if (chests.isQuestActive() && !chests.isFeatureEnabled())
        chests.setQuestActive(false);

    // Comes before saveUserScore(), whose write flushes the storage and so takes this removal
    // along.
    if (isWon(result))
        forgetAttemptTimes(levelNo);
    // Walking out saves no result, while a logout does.
    if (result.ending != GameModel::END_EXIT)
        player.saveUserScore(result.score, result.stars, Context::gameModel().bubblesLeft(), fuuu, isFirstWin);
    if (result.score > 0 && std::ranges::count(TRACKED_WINS, levelNo) > 0)
        Context::productsModel().trackEvent(fmt::format("levelWon{}", levelNo));
    updateRanks(levelNo);
    // Gives back the life that begin() took, so a won level costs nothing.
    if (isWon(result))
        Context::livesModel().addLife();
    sendResultStat(result, fuuu);
    player.setJustBeatLevel(isFirstWin ? levelNo : 0);
    // Has to follow saveUserScore(), which records under the current level and whose stars
    // nextLevel() counts. After a first win on level 5 this is 6, or still 5 if a gate is in the
    // way.
    if (isFirstWin)
        player.setCurrentLevel(player.nextLevel());
    // Walking out and logging out count as chest failures too.
    if (!isWon(result) && isChestLevel())
        chests.saveQuestFailure(fuuu);
    Context::statsController().sendStatsEvents();
    Context::popUpManager().closeAllPanels();
    if (result.ending != GameModel::END_LOGOUT)
        leaveLevel(result, GameApp::MAP_SCREEN, player.justBeatLevel());

    // These steps may run before or after the map opens, depending on whether a banner holds the
    // change back, so they must not rely on either screen.
    if (isWon(result)) {
        if (result.isHighScore)
            Context::callsMap().shareHighscore(Context::userModel().userId(), result.score);
        if (levelNo < SetupMap::MAX_FUNNEL_LEVEL)
            FunnelController::funnel(fmt::format("level{}Won", levelNo));
        if (isChestLevel())
            chests.saveQuestProgress();
    }
    Context::dealsModel().getProgressiveSale();
}

void finishQuestLevel(const GameEndData& result, bool fuuu) {
    const Quest quest = questOf(result.questType);
    const bool wasLeft = result.ending == GameModel::END_EXIT;
    sendResultStat(result, false);
    // Leaving is taken back by the daily quest, whichever quest the level belonged to, and by the hunt or the climb
    // whose level it was.
    if (wasLeft) {
        // Leaving a hunt level ends here with no result saved, while leaving a climb level is also
        // saved as a failure below.
        Context::dailyQuestModel().unregisterDailyQuestAttempt();
        // Compared by address, so that a daily quest attempt is not taken back twice.
        if (&quest.model != &Context::dailyQuestModel())
            quest.model.unregisterQuestAttempt();
    }
    // Done before the logout check, so that the map level is restored in that case too.
    Context::userModel().setCurrentLevel(Context::gameModel().levelBeforeQuest);
    if (result.ending == GameModel::END_LOGOUT)
        return;

    // A logout never gets this far: it saves neither progress nor failure.
    if (isWon(result)) {
        if (quest.costsLife)
            Context::livesModel().addLife();
        quest.model.saveQuestProgress();
    } else if (!wasLeft || quest.leavingFails) {
        quest.model.saveQuestFailure(fuuu);
    }
    leaveLevel(result, quest.screen);
}

} // namespace

// A map level always costs a life, a quest level only if its quest says so. On the map, the chest
// attempt is registered only for the level the chest is waiting for.
void begin(int levelNo, bool isQuest, int questType) {
    if (!isQuest || questOf(questType).costsLife)
        Context::livesModel().removeLife(levelNo);
    ChestsModel& chests = Context::chestsModel();
    if (isQuest)
        questOf(questType).model.registerQuestAttempt();
    else if (chests.isFeatureEnabled() && chests.getCurrentQuestLevel() == levelNo)
        chests.registerQuestAttempt();
    updateRanks(levelNo);
}

void announceStart(int levelNo) {
    Context::statsController().levelStartStat(wasRigged(), RigUtils::isEasyEnabled);
    // Levels from MAX_FUNNEL_LEVEL on are not tracked. Level 1 has a name of its own; level 2
    // sends "startLevel2".
    if (levelNo < SetupMap::MAX_FUNNEL_LEVEL)
        FunnelController::funnel(levelNo == 1 ? "levelStarted1" : fmt::format("startLevel{}", levelNo));
}

void finish(const GameEndData& result, bool fuuu) {
    // Must run before the result is saved, because getStarsWon() compares with the stored best: 3
    // stars over a best of 1 count as 2 here, but would count as 0 afterwards.
    if (!result.isQuest && Context::tourneyModel().isFeatureEnabled())
        Context::tourneyModel().saveProgress(Context::userModel().getStarsWon(result.levelNo, result.stars), false,
                                             result.ending);
    if (Context::keysModel().isFeatureEnabled())
        Context::keysModel().saveProgress();
    if (result.isQuest)
        finishQuestLevel(result, fuuu);
    else
        finishMapLevel(result, fuuu);
}

} // namespace lumbrook::AttemptReport
