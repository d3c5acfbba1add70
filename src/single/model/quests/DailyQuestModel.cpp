#include "single/model/quests/DailyQuestModel.h"

#include "core/managers/ScreensManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/Services.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/controller/StatsController.h"
#include "single/events/DailyQuestEvent.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/GameEndData.h"
#include "single/model/vos/HelperVO.h"
#include "single/view/GameApp.h"

namespace lumbrook {

namespace {

constexpr std::int64_t MILLIS_PER_DAY = 86'400'000;
constexpr std::int64_t MILLIS_PER_MINUTE = 60'000;
constexpr int EVENT_TYPE = 0;

/// A count of days from the server. A negative one is a damaged answer, read as none: it would add steps to the run
/// and show the player more days left than a run has.
int daysFrom(const Value& value) {
    return std::max(value.toInt(), 0);
}

} // namespace

DailyQuestModel::DailyQuestModel()
    : SeededQuestModel({.configKey = "DAILY_QUESTS",
                        .questsMax = QUESTS_MAX,
                        .eventType = EVENT_TYPE,
                        .rowKey = "row_",
                        .stepsPerRow = STEPS_PER_ROW}) {}

int DailyQuestModel::priceOf(std::string_view skip) {
    const Ref<HelperVO> helper = Context::helpersModel().getHelper(skip);
    return helper ? helper->cost : 0;
}

int DailyQuestModel::secondsToMidnight(std::int64_t wallMillis, int utcOffsetMinutes) {
    const std::int64_t local = wallMillis + utcOffsetMinutes * MILLIS_PER_MINUTE;
    const std::int64_t day = local >= 0 ? local / MILLIS_PER_DAY : (local - MILLIS_PER_DAY + 1) / MILLIS_PER_DAY;
    return static_cast<int>(((day + 1) * MILLIS_PER_DAY - local) / 1000);
}

bool DailyQuestModel::isDailyQuestFeatureEnabled() const {
    // Without its levels (an offline start loads no quest), the quest could offer nothing to play.
    const Value& section = config();
    return section.isObject() && section["enabled"].toBool() && (!SetupMap::FIRST_SESSION || _unlock) &&
           !levels().empty();
}

int DailyQuestModel::questsLeft() const {
    return QUESTS_MAX - _missedQuestsTotal - (currentQuest() - 1);
}

QuestReward DailyQuestModel::getReward(int questId) const {
    QuestReward reward = QuestRewards::find(config()["rewards"], questId);
    // The daily quest pays coins, spins and boosters only: to it unlimited lives are a name that is no reward.
    for (RewardEntry& entry : reward.reward) {
        if (entry.type == QuestRewards::UNLIMITED_LIVES)
            entry.type = QuestRewards::NO_TYPE;
    }
    return reward;
}

// Loading and the days.

void DailyQuestModel::loadData(const Value& data) {
    clearRun();
    const Value& section = config();
    if (section.isNone())
        return;
    // No run is an absent seed or 0; any other seed is the server's run, sound or not.
    const Value& seed = data["seed"];
    const bool hasRun = !seed.isNone() && !(seed.isNumber() && seed.toNumber() == 0);
    if (hasRun)
        _unlock = true;
    if (!section["enabled"].toBool() || (SetupMap::FIRST_SESSION && !_unlock))
        return;

    if (!hasRun) {
        startRun();
        generateLevels();
        fillCounters(newHistory());
    } else if (takeRun(data)) {
        _isLevelActive = data["isActive"].toBool();
        _missedQuests = daysFrom(data["questDelta"]);
        _missedQuestsTotal = daysFrom(data["missedQuests"]);
        // No time left is a day that has ended: the next tick changes it.
        endAfter(data["cooldownTimer"].toInt());
        generateLevels();
        fillCounters(data["questHistory"]);
    } else {
        // A run that cannot be read stays with the server, untouched, until a sound answer comes.
        return;
    }
    listenToClock();
    if (isRunOver() && _isLevelActive)
        resetDailyQuest();
}

void DailyQuestModel::startRun() {
    _isLevelActive = true;
    setSeed(generateSeed());
    setCurrentQuest(1);
    _missedQuests = _missedQuestsTotal = 0;
    endDayAtMidnight();
    Context::callsMap().startDailyQuest(seed(), {this, &DailyQuestModel::onStartAnswer});
}

void DailyQuestModel::resetDailyQuest() {
    startRun();
    generateLevels();
    Context::dispatcher().dispatch(DailyQuestEvent::ON_RESET);
}

void DailyQuestModel::onStartAnswer(const Value& answer) {
    if (const int seconds = answer["cooldownTimer"].toInt(); seconds > 0)
        endAfter(seconds);
}

void DailyQuestModel::endDayAtMidnight() {
    endAfter(secondsToMidnight(runtime().clock().wallMillis(), services().device->utcOffsetMinutes));
}

bool DailyQuestModel::isRunOver() const {
    return currentQuest() + _missedQuestsTotal > QUESTS_MAX;
}

void DailyQuestModel::onTick() {
    Context::dispatcher().dispatch(DailyQuestEvent::ON_COOLDOWN);
    // A level being played keeps its day until the player has left it.
    if (timeLeft() <= 0 && Context::screensManager().currentScreenName() != GameApp::GAME_SCREEN)
        changeDay();
}

void DailyQuestModel::changeDay() {
    if (_isLevelActive) {
        ++_missedQuests;
        ++_missedQuestsTotal;
    }
    endDayAtMidnight();
    _isLevelActive = true;
    if (isRunOver())
        resetDailyQuest();
    Context::dispatcher().dispatch(DailyQuestEvent::ON_RESET);
}

// Playing.

RewardsObject DailyQuestModel::claimRewardsObject() {
    RewardsObject claimed = QuestRewards::claimRewardsObject(currentReward().reward);
    claimed.unlimitedLives.reset();
    // Each spins entry is won, though the record names only the last of them.
    for (const RewardEntry& entry : currentReward().reward) {
        if (entry.type == QuestRewards::SPINS)
            _freeSpins += entry.amount;
    }
    return claimed;
}

void DailyQuestModel::registerQuestAttempt() {
    countAttempt();
    setCurrentReward(getReward(currentQuest()));
}

void DailyQuestModel::saveQuestProgress() {
    // Past the last step there is no step to win: reporting one would pay and advance a run that has ended.
    if (currentQuest() > QUESTS_MAX)
        return;
    const RewardsObject claimed = claimRewardsObject();
    Context::callsMap().saveDailyQuestProgress(currentQuest(), claimed);
    Context::statsController().awardDailyQuest(claimed);
    _isLevelActive = false;
    setCurrentQuest(currentQuest() + 1);
    _advancedByLevel = true;
}

void DailyQuestModel::sendFailure(int step, bool fuuu) {
    Context::callsMap().saveDailyQuestFailure(step, fuuu);
}

void DailyQuestModel::skipLevel() {
    if (isRunOver() || _isSkipPending)
        return;
    _isSkipPending = true;
    setCurrentReward(getReward(currentQuest()));
    const RewardsObject claimed = claimRewardsObject();
    Context::callsMap().skipDailyQuest({this, &DailyQuestModel::onLevelSkipped}, claimed, currentQuest(),
                                       {this, &DailyQuestModel::onSkipRefused});
    Context::statsController().awardDailyQuest(claimed);
}

void DailyQuestModel::onLevelSkipped(const Value&) {
    _isSkipPending = false;
    const int price = priceOf(HelpersModel::QUEST_SKIP_LEVEL);
    Context::userModel().alterCoins(-price);
    if (_missedQuestsTotal > 0)
        --_missedQuestsTotal;
    // A late answer, sent again once a level has begun, opens nothing over that level, since the panel's way on
    // starts another: the reward is simply taken.
    if (Context::gameModel().started())
        QuestRewards::claim(currentReward().reward);
    else
        openPanel(OpenPanelEvent::DAILY_QUEST_END_PANEL, GameEndData{.ending = std::string(GameModel::END_SUCCESS),
                                                                     .isQuest = true,
                                                                     .questType = GameModel::QUEST_DAILY});
    setCurrentQuest(currentQuest() + 1);
    if (isRunOver()) {
        resetDailyQuest();
    } else {
        _advancedByLevel = true;
        Context::dispatcher().dispatch(DailyQuestEvent::LEVEL_SKIPPED);
    }
    Context::statsController().helperStat("skip_level", price);
}

void DailyQuestModel::skipWaiting() {
    if (_isSkipPending)
        return;
    _isSkipPending = true;
    Context::callsMap().skipWaitingForDailyQuest({this, &DailyQuestModel::onWaitingSkipped},
                                                 {this, &DailyQuestModel::onSkipRefused});
}

// An answer that cannot be read buys nothing, and the skip may be tried again from a panel opened anew.
void DailyQuestModel::onSkipRefused() {
    _isSkipPending = false;
}

void DailyQuestModel::onWaitingSkipped(const Value&) {
    _isSkipPending = false;
    if (_missedQuestsTotal > 0)
        --_missedQuestsTotal;
    const int price = priceOf(HelpersModel::QUEST_SKIP_WAITING);
    Context::userModel().alterCoins(-price);
    _isLevelActive = true;
    Context::dispatcher().dispatch(DailyQuestEvent::WAITING_SKIPPED);
    Context::statsController().helperStat("dont_wait", price);
    if (questsLeft() <= 0)
        resetDailyQuest();
}

} // namespace lumbrook
