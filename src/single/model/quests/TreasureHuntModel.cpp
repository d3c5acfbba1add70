#include "single/model/quests/TreasureHuntModel.h"

#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/StatsController.h"
#include "single/events/TreasureHuntEvent.h"
#include "single/model/GameModel.h"
#include "single/model/LivesModel.h"
#include "single/view/GameApp.h"

namespace lumbrook {

void TreasureHuntModel::loadData(const Value& data) {
    SeededQuestModel::loadData(data);
    const std::string seedText = std::to_string(seed());
    const int digit = levels().empty() || seedText.empty() ? 1 : seedText.front() - '0';
    // A seed from the server may begin with a digit that names no map of the hunt, whose screen would place no step.
    _mapId = digit >= 1 && digit <= MAP_COUNT ? digit : 1;
}

void TreasureHuntModel::sendStart(int seed, int runLength) {
    Context::callsMap().startTreasureHunt(seed, runLength);
}

void TreasureHuntModel::sendFailure(int step, bool fuuu) {
    Context::callsMap().saveTreasureHuntFailure(step, fuuu);
}

void TreasureHuntModel::sendProgress(int step, const std::optional<RewardsObject>& claim) {
    if (claim)
        Context::statsController().awardTreasureHunt(*claim);
    Context::callsMap().saveTreasureHuntProgress(step, {this, &TreasureHuntModel::onProgressSaved}, claim);
}

void TreasureHuntModel::onProgressSaved() {
    // The last step's reward may hold unlimited lives, which only the server knows of.
    if (currentQuest() >= QUESTS_MAX)
        Context::livesModel().getLives();
    Context::dispatcher().dispatch(TreasureHuntEvent::ON_PROGRESS);
}

void TreasureHuntModel::onTick() {
    Context::dispatcher().dispatch(TreasureHuntEvent::ON_COOLDOWN);
    if (!isTimeUpDue(GameApp::TREASURE_HUNT_SCREEN))
        return;
    endRun(GameModel::QUEST_TREASURE_HUNT);
}

void TreasureHuntModel::onRunEnded() {
    manualDisable = true;
}

} // namespace lumbrook
