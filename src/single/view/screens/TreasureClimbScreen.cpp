#include "single/view/screens/TreasureClimbScreen.h"

#include "core/managers/SoundsManager.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/events/TreasureClimbEvent.h"
#include "single/model/GameModel.h"
#include "single/model/LivesModel.h"
#include "single/model/quests/TreasureClimbModel.h"
#include "single/view/components/quests/TreasureHuntLevel.h"

#include <ranges>

namespace lumbrook {

namespace {

constexpr int RESET_STAGGER = 20; // Frames, from one step to the next.

} // namespace

TreasureClimbScreen::TreasureClimbScreen()
    : TreasureScreen({.questType = GameModel::QUEST_TREASURE_CLIMB,
                      .layout = "TreasureClimbScreen",
                      .mapOffset = MAP_ID_OFFSET,
                      .isAnchoredBelow = false,
                      .chestScale = 1}) {}

SeededQuestModel& TreasureClimbScreen::model() const {
    return Context::treasureClimbModel();
}

int TreasureClimbScreen::mapId() const {
    return Context::treasureClimbModel().mapId();
}

void TreasureClimbScreen::subscribe() {
    TreasureScreen::subscribe();
    EventDispatcher& events = Context::dispatcher();
    events.on(TreasureClimbEvent::ON_PROGRESS, this, &TreasureClimbScreen::layOutLevels);
    events.on(TreasureClimbEvent::ON_FAIL, this, [] { Context::dispatcher().dispatch(TreasureClimbEvent::ON_RESET); });
    events.on(TreasureClimbEvent::ON_RESET, this, &TreasureClimbScreen::onReset);
    events.on(TreasureClimbEvent::ON_END, this, &TreasureClimbScreen::endQuest);
}

bool TreasureClimbScreen::isEndDue() const {
    return TreasureScreen::isEndDue() && model().isFeatureFinished();
}

/// The lives that the final reward may hold were granted by the server with the last step.
void TreasureClimbScreen::beforeClaim() {
    Context::livesModel().getLives();
}

/// The steps fade out from the highest reached down to the first, which is the one to play again.
void TreasureClimbScreen::onReset() {
    Context::treasureClimbModel().setCurrentQuest(1);
    int delay = 0;
    for (const auto& node : levelEntryPoints() | std::views::reverse) {
        if (node->isNew())
            continue;
        delay += RESET_STAGGER;
        // The step keeps itself alive until then, and the screen's hiding cancels the call.
        delayedCall(frames(delay), {node.get(), [step = node.get()] { step->reset(); }}).in(this);
    }
    Context::soundsManager().playSound("climbFail");
}

} // namespace lumbrook
