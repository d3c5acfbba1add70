#include "single/model/quests/TreasureClimbModel.h"

#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/controller/StatsController.h"
#include "single/events/TreasureClimbEvent.h"
#include "single/model/GameModel.h"
#include "single/model/UserModel.h"
#include "single/view/GameApp.h"

namespace lumbrook {

void TreasureClimbModel::loadData(const Value& data) {
    _isSwitchedOn = data.isObject() ? data["activeFlag"].toBool() : true;
    SeededQuestModel::loadData(data);
    // A level that the record tells was started and never finished counts as lost, for the step loaded, and the climb
    // starts over.
    if (!levels().empty() && data["isLevelActive"].toBool()) {
        Context::callsMap().saveTreasureClimbFailure(currentQuest(), false);
        setCurrentQuest(1);
    }
}

bool TreasureClimbModel::isFeatureEnabled() const {
    const Value& section = config();
    return section.isObject() && _isSwitchedOn && !manualDisable && !SetupMap::FIRST_SESSION &&
           currentQuest() <= QUESTS_MAX && Context::userModel().maxCompletedLevel() >= section["minLevel"].toInt();
}

void TreasureClimbModel::sendStart(int seed, int runLength) {
    Context::callsMap().startTreasureClimb(seed, runLength);
}

void TreasureClimbModel::sendFailure(int step, bool fuuu) {
    Context::callsMap().saveTreasureClimbFailure(step, fuuu);
}

void TreasureClimbModel::registerQuestAttempt() {
    SeededQuestModel::registerQuestAttempt();
    Context::callsMap().registerTreasureClimbLevelEntry(currentQuest());
}

void TreasureClimbModel::sendProgress(int step, const std::optional<RewardsObject>& claim) {
    if (claim)
        Context::statsController().awardTreasureClimb(*claim);
    // The lives come with the claim of the final reward.
    Context::callsMap().saveTreasureClimbProgress(
        step, {this, [] { Context::dispatcher().dispatch(TreasureClimbEvent::ON_PROGRESS); }}, claim);
}

void TreasureClimbModel::onTick() {
    Context::dispatcher().dispatch(TreasureClimbEvent::ON_COOLDOWN);
    if (!isTimeUpDue(GameApp::TREASURE_CLIMB_SCREEN))
        return;
    endRun(GameModel::QUEST_TREASURE_CLIMB);
}

// The climb screen switches the climb off once the player has read the alert.
void TreasureClimbModel::onRunEnded() {
    Context::dispatcher().dispatch(TreasureClimbEvent::ON_TIME_UP);
}

} // namespace lumbrook
