/*
 * Adapts TreasureScreen to the treasure hunt: it names the quest, its layout and its model, and
 * starts the map at the bottom. Progress rebuilds the steps, and the quest's end leaves the
 * screen.
 */
#include "single/view/screens/TreasureHuntScreen.h"

#include "single/controller/Context.h"
#include "single/events/TreasureHuntEvent.h"
#include "single/model/GameModel.h"
#include "single/model/quests/TreasureHuntModel.h"

namespace lumbrook {

namespace {

constexpr double CHEST_SCALE = 1.2;

} // namespace

TreasureHuntScreen::TreasureHuntScreen()
    : TreasureScreen({.questType = GameModel::QUEST_TREASURE_HUNT,
                      .layout = "TreasureHuntScreen",
                      .mapOffset = 0,
                      .isAnchoredBelow = true,
                      .chestScale = CHEST_SCALE}) {}

SeededQuestModel& TreasureHuntScreen::model() const {
    return Context::treasureHuntModel();
}

int TreasureHuntScreen::mapId() const {
    return Context::treasureHuntModel().mapId();
}

// The base call is needed as well: it keeps the controls in place on a resize.
void TreasureHuntScreen::subscribe() {
    TreasureScreen::subscribe();
    Context::dispatcher().on(TreasureHuntEvent::ON_PROGRESS, this, &TreasureHuntScreen::layOutLevels);
    Context::dispatcher().on(TreasureHuntEvent::ON_END, this, &TreasureHuntScreen::endQuest);
}

} // namespace lumbrook
