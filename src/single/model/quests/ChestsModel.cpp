/*
 * Runs a timed chain of chests, each tied to a level counted from the one the player had completed
 * when the run began. loadData starts a run or takes over the one the server names, and sets the
 * gate, the current chest and the end time that the other methods share. During a run the
 * profile's tick watches for the end. A win passes through registerQuestAttempt, saveQuestProgress
 * and awardPrize, which share the reward fixed at the start. On the map, createChildren has to
 * come before positionBarricade and updateChestLevels, which use the map and barricade it stores.
 */
#include "single/model/quests/ChestsModel.h"

#include "core/managers/LayersManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/utils/StringUtil.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/controller/StatsController.h"
#include "single/events/ProfileEvent.h"
#include "single/model/GameModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/SeededQuestModel.h"
#include "single/model/vos/QuestOverData.h"
#include "single/view/GameApp.h"
#include "single/view/components/map/Map3.h"
#include "single/view/components/map/MapLevel3.h"
#include "single/view/components/quests/ChestAward.h"
#include "single/view/components/quests/ChestsBarricade.h"

#include <cmath>

namespace lumbrook {

namespace {

constexpr Point BARRICADE_DROP{0, 20};

} // namespace

void ChestsModel::loadData(const Value& data) {
    // A switch-off from an earlier load would otherwise keep isFeatureEnabled false for this one.
    manualDisable = false;
    const Value& config = Context::config()["CHESTS"];
    if (config.isNone())
        return;
    _config = fromValue<Config>(config);
    // Has to happen before isFeatureEnabled is asked below, which is false during a first session.
    if (data["id"].toInt() > 0)
        SetupMap::FIRST_SESSION = false;
    // The server's length replaces the configured one for the rest of the application's life.
    if (data.has("duration"))
        _serverRunSeconds = SeededQuestModel::secondsOfDays(data["duration"]);
    const int length = _serverRunSeconds ? *_serverRunSeconds : _config->cooldownTimer;
    // A negative length would end a run the moment it starts; like 0 it leaves the default.
    _runSeconds = length > 0 ? length : DEFAULT_RUN_SECONDS;

    // A new load drops the run of the one before.
    _currentQuest = 0;
    _cooldown = 0;
    _gate.reset();
    _currentReward.reset();
    if (!isFeatureEnabled())
        return;
    if (startRun(data)) {
        // The run just placed is taken as one that the server names: chests already passed are reported.
        updateChests();
        return listen(true);
    }
    // A run that was due but has no room for its chests leaves the feature off.
    if (manualDisable)
        return;

    // An id or a chest sent as a numeric text counts; one that is no number reads as 0, which is no run.
    const int id = std::isnan(data["id"].toNumber()) ? 0 : data["id"].toInt();
    const int chest = data["currentQuest"].toInt();
    // The id is the completed level from which the run was placed, so the chests come out on the
    // levels counted from there, however far the player has got since.
    _gate = id > 0 && chest > 0 ? makeGate(id) : std::nullopt;
    if (!_gate)
        return switchOff();
    _currentQuest = chest;
    // The record gives the time left, while `_cooldown` is a moment on the clock of elapsedTime:
    // 600 left at 1000 gives 1600.
    _cooldown = Context::profileModel().elapsedTime() + data["cooldownTimer"].toInt();
    updateChests();
    listen(true);
}

bool ChestsModel::startRun(const Value& record) {
    // Both timers have to be present and run out; a record that lacks either one starts nothing.
    const bool mayStart = record.has("cooldownTimer") && record.has("nextCooldownTimer") &&
                          record["cooldownTimer"].toInt() == 0 && record["nextCooldownTimer"].toInt() <= 0;
    if (!mayStart)
        return false;
    _gate = makeGate(Context::userModel().maxCompletedLevel());
    if (!_gate) {
        // Sets manualDisable, by which loadData tells a run without room from one that was not
        // due, as both return false.
        switchOff();
        return false;
    }
    _currentQuest = 1;
    _cooldown = Context::profileModel().elapsedTime() + _runSeconds;
    _introDisplayed = false;
    // The end time set above holds until the answer comes, and is replaced only if the answer
    // names a time left above 0.
    Context::callsMap().startChest(_gate->id, _runSeconds,
                                   {this, [this](const Value& answer) {
                                        if (const int left = answer["cooldownTimer"].toInt(); left > 0)
                                            _cooldown = Context::profileModel().elapsedTime() + left;
                                    }});
    return true;
}

std::optional<ChestsModel::Gate> ChestsModel::makeGate(int id) const {
    if (!_config || _config->chests.size() < QUEST_MAX || id <= 0)
        return std::nullopt;
    Gate gate{.id = id};
    for (int chest = 1; chest <= QUEST_MAX; ++chest) {
        const Config::Chest& configured = _config->chests[chest - 1];
        // With an id of 40 and a configured 3, the chest sits on level 43.
        gate.level(chest) = id + configured.levels;
        gate.reward(chest) = QuestRewards::parseRewards(configured.reward);
        // One level that does not exist voids the whole gate, so a gate that was made has a level
        // for every chest.
        if (!Context::levelsModel().getLevel(gate.level(chest)))
            return std::nullopt;
    }
    return gate;
}

bool ChestsModel::isFeatureEnabled() const {
    return Context::isOnline() && _config && _config->enabled && !SetupMap::FIRST_SESSION && !manualDisable &&
           Context::userModel().maxCompletedLevel() >= _config->minLevel;
}

// Lasts until the next loadData. The gate and the current chest are kept, but isFeatureEnabled is
// false from here on.
void ChestsModel::switchOff() {
    manualDisable = true;
    listen(false);
}

void ChestsModel::listen(bool listening) {
    // Removed first in either case, so that a repeated load does not leave two listeners.
    Context::dispatcher().off(ProfileEvent::TICK, this);
    if (listening)
        Context::dispatcher().on(ProfileEvent::TICK, this, &ChestsModel::onTick);
}

int ChestsModel::timeLeft() const {
    return _cooldown - Context::profileModel().elapsedTime();
}

std::string ChestsModel::getTimeLeft() const {
    // The time left goes below 0 while the end is held back: an end at 1600 gives -10 at 1610,
    // which is shown as zero.
    return StringUtil::formatTime(std::max(0, timeLeft()), StringUtil::HH_MM_SS_FORMAT);
}

void ChestsModel::onTick() {
    // The end waits for a running attempt, an open panel or another screen. Listening goes on
    // meanwhile, so the first free tick on the map catches up.
    const bool isWaiting = _isQuestActive || Context::popUpManager().panelsNo() > 0 ||
                           Context::screensManager().currentScreenName() != GameApp::MAP_SCREEN;
    if (timeLeft() <= 0 && !isWaiting)
        timeUp();
}

void ChestsModel::timeUp() {
    _cooldown = -1;
    switchOff();
    // The exchange marks the alert as shown in the same step, so a second call opens none.
    if (!std::exchange(_endAlertDisplayed, true))
        openAlert(OpenAlertEvent::QUEST_OVER_ALERT,
                  QuestOverData{.questType = GameModel::QUEST_TREASURE_CHESTS, .timeUp = true});
}

void ChestsModel::updateChests() {
    if (!Context::isOnline() || !isFeatureEnabled() || !_gate)
        return;
    const int reached = Context::userModel().maxCompletedLevel();
    // completeChest raises `_currentQuest` during the loop, so the chests have to go upwards. With
    // chest 2 current and the levels of 2 and 3 passed, 1 is skipped, 2 moves the current one to
    // 3, and 3 is then completed as well. These are reported with no rewards.
    for (int chest = 1; chest <= QUEST_MAX; ++chest)
        if (chest >= _currentQuest && reached >= _gate->level(chest))
            completeChest(chest, Value::object());
}

void ChestsModel::completeChest(int chest, const Value& rewards) {
    Context::callsMap().saveChestsProgress(chest, {}, rewards, chest == QUEST_MAX);
    if (chest >= QUEST_MAX)
        switchOff();
    // After the last chest this is one past QUEST_MAX, for which getCurrentQuestLevel returns 0
    // and getChestReward an empty list.
    ++_currentQuest;
}

int ChestsModel::getCurrentQuestLevel() const {
    return _gate && _currentQuest >= 1 && _currentQuest <= QUEST_MAX ? _gate->level(_currentQuest) : 0;
}

RewardList ChestsModel::getChestReward(int chest) const {
    return _gate && chest >= 1 && chest <= QUEST_MAX ? _gate->reward(chest) : RewardList();
}

// Falls back on the current chest if no attempt was registered. The reference holds only until
// `_currentReward` is reset or replaced.
const QuestReward& ChestsModel::currentReward() {
    if (!_currentReward)
        _currentReward = QuestReward{.id = _currentQuest, .reward = getChestReward(_currentQuest)};
    return *_currentReward;
}

void ChestsModel::registerQuestAttempt() {
    _isQuestActive = true;
    // Fixed now because saving a win moves `_currentQuest` on before the prize is shown: after
    // winning chest 2 the current one is 3, but the award must still be that of 2.
    _currentReward = QuestReward{.id = _currentQuest, .reward = getChestReward(_currentQuest)};
}

void ChestsModel::saveQuestProgress() {
    if (!Context::isOnline())
        return;
    // `_isQuestActive` stays set through the saving. awardPrize clears it, so the end of the run
    // cannot cut in before the award.
    const RewardsObject rewards = QuestRewards::claimRewardsObject(currentReward().reward);
    Context::statsController().awardTreasureChests(rewards);
    completeChest(_currentQuest, toValue(rewards));
}

void ChestsModel::saveQuestFailure(bool) {
    // The current chest is unchanged, so the next attempt is for the same one.
    _isQuestActive = false;
}

// The map's side.

void ChestsModel::createChildren(Map3& map) {
    if (const auto old = _barricade.lock())
        old->dispose();
    const auto barricade = map.levels()->add<ChestsBarricade>();
    // It hangs from its left bottom corner.
    const Rectangle corner = barricade->localBounds();
    barricade->pivotX = corner.left();
    barricade->pivotY = corner.bottom();
    // The map and the barricade are held weakly, so the methods below lock them first and pass
    // over whichever is gone.
    _barricade = barricade;
    _map = ref(&map);
    _chestLevels.clear();
}

void ChestsModel::positionBarricade(Point position) {
    if (const auto barricade = _barricade.lock())
        barricade->setPosition(position + BARRICADE_DROP);
}

void ChestsModel::updateChestLevels() {
    const auto map = _map.lock();
    const auto barricade = _barricade.lock();
    if (!_gate || !map)
        return;
    // Chests already passed get no button: with chest 2 current, the loop begins at 2, and after
    // the last chest it does not run at all.
    for (int chest = std::max(_currentQuest, 1); chest <= QUEST_MAX; ++chest) {
        const auto button = map->mapLevel(_gate->level(chest));
        if (!button)
            continue;
        button->addChest(chest, true, getChestReward(chest));
        _chestLevels.push_back(button);
        if (barricade)
            barricade->addLevel(chest, _gate->level(chest));
    }
}

void ChestsModel::dropChests() {
    if (const auto barricade = _barricade.lock())
        barricade->dropChests();
}

void ChestsModel::endFeature() {
    // Each member is emptied before its content is taken down, so a second call, such as the one
    // from onDispose, finds nothing left to remove.
    if (const auto barricade = std::exchange(_barricade, {}).lock())
        barricade->dispose();
    if (const auto map = std::exchange(_map, {}).lock())
        map->removeChests();
    for (const Weak<MapLevel3>& level : std::exchange(_chestLevels, {}))
        if (const auto button = level.lock())
            button->removeChest();
}

void ChestsModel::awardPrize() {
    _isQuestActive = false;
    // Refers to the stored reward, so the reset has to wait until the award has been given its id
    // and contents.
    const QuestReward& won = currentReward();
    if (won.id < 1 || won.id > QUEST_MAX)
        return;
    const auto barricade = _barricade.lock();
    // Without a barricade on the map the award plays by itself, from the place that awardOrigin
    // finds.
    _award = barricade ? barricade->awardPrizes() : ChestAward::play(won.id, won.reward, awardOrigin(won.id));
    _currentReward.reset();
}

// The chest rises from its level's button, or else from the middle of the stage.
std::optional<Point> ChestsModel::awardOrigin(int chest) const {
    const auto map = _map.lock();
    if (const auto button = map && _gate ? map->mapLevel(_gate->level(chest)) : nullptr)
        return button->level()->localToGlobal({button->level()->width() / 2, button->level()->height() / 2});
    return std::nullopt;
}

void ChestsModel::onDispose() {
    // The barricade hangs in the map and the chests on its buttons, so they are taken off while
    // this model can still reach them.
    endFeature();
    Object::onDispose();
}

} // namespace lumbrook
