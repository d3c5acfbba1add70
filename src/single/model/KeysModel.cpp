/*
 * Counts the keys collected in the current round and grants a free spin once the count reaches the
 * round's target. loadData takes the configuration and the saved progress, setKey places keys on
 * the board and collectKey counts them. The count changes in memory first and reaches the server
 * when saveProgress runs, while endFeature sends its reset at once.
 */
#include "single/model/KeysModel.h"

#include "core/utils/MathUtil.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/controller/StatsController.h"
#include "single/events/MapEvent.h"
#include "single/model/UserModel.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Bubble.h"

namespace lumbrook {

void KeysModel::loadData(const Value& data) {
    // Without this section a fresh model keeps its default configuration, where enabled is false,
    // so the feature stays off.
    const Value& config = Context::config()["KEYS"];
    if (config.isNone())
        return;
    _config = fromValue<Config>(config);

    const bool hasRound = data["currentRound"].toInt() > 0;
    _round = hasRound ? data["currentRound"].toInt() : 1;
    _keysCollected = hasRound ? data["keysCollected"].toInt() : 0;
    // A prize that waits goes on waiting until it is taken.
    checkPrize();
}

bool KeysModel::isFeatureEnabled() const {
    return _config.enabled && !manualDisable && !SetupMap::FIRST_SESSION &&
           Context::userModel().maxCompletedLevel() >= _config.minLevel;
}

int KeysModel::keysToCollect() const {
    const std::vector<int>& targets = _config.keysToCollect;
    // With targets 3, 5 and 8, round 2 needs 5 and round 7 still needs 8. Rounds count from 1,
    // hence the shift by one.
    return targets.empty() ? 0 : targets[std::min<std::size_t>(_round, targets.size()) - 1];
}

void KeysModel::setKey(int levelNo) {
    const BoardUtils* utils = BoardUtils::instance();
    const bool isWanted = _keysCollected < keysToCollect() && !_prizeWaiting;
    if (!Context::isOnline() || !isFeatureEnabled() || levelNo < _config.minLevel || !utils || !isWanted)
        return;
    // With a probability of 30, rolls of 1 to 30 go on and 31 to 100 hide nothing.
    if (MathUtil::randomInt(1, 100) > _config.probability)
        return;

    std::vector<Ref<Bubble>> plainBubbles;
    for (const auto& [cell, bubble] : utils->board().bubbleDictionary()) {
        if (bubble->is(Bubble::NORMAL_TYPE))
            plainBubbles.push_back(bubble);
    }
    if (!plainBubbles.empty())
        plainBubbles[MathUtil::randomInt(0, static_cast<int>(plainBubbles.size()) - 1)]->setHasKey(true);
}

void KeysModel::collectKey() {
    if (_prizeWaiting)
        return;
    ++_keysCollected;
    _isSavePending = true;
    checkPrize();
}

void KeysModel::saveProgress() {
    // Reading and clearing the flag in one step makes a second call send nothing until another key
    // is collected.
    if (std::exchange(_isSavePending, false))
        Context::callsMap().saveKeysProgress(_keysCollected, _round);
}

void KeysModel::endFeature() {
    _keysCollected = 0;
    ++_round;
    _prizeWaiting = false;
    Context::callsMap().saveKeysProgress(0, _round);
    Context::dispatcher().dispatch(MapEvent::UPDATE_BUTTONS);
}

void KeysModel::setKeysCollected(int count) {
    _keysCollected = count;
    // With a target of 5, going back from 5 to 4 withdraws the prize. Raising the count here
    // grants none.
    if (count < keysToCollect())
        _prizeWaiting = false;
}

// The count is above the target when the game data has lowered the target since it was saved.
void KeysModel::checkPrize() {
    if (_keysCollected < keysToCollect())
        return;
    _prizeWaiting = true;
    _freeSpins = 1;
    Context::statsController().awardKeys();
}

} // namespace lumbrook
