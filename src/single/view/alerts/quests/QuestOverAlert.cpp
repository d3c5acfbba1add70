/*
 * Shows that a timed quest is over and announces it once the player confirms. A table keyed by
 * quest type supplies the texts, the icon and the announcement, so createChildren() and onOk()
 * hold no case for a single quest. Both look the row up by the type kept in _questType.
 */
#include "single/view/alerts/quests/QuestOverAlert.h"

#include "core/managers/SoundsManager.h"
#include "single/controller/Context.h"
#include "single/events/TourneyEvent.h"
#include "single/events/TreasureChestsEvent.h"
#include "single/events/TreasureClimbEvent.h"
#include "single/events/TreasureHuntEvent.h"
#include "single/model/GameModel.h"
#include "single/model/vos/QuestOverData.h"

namespace lumbrook {

namespace {

// The title and message are language keys, resolved when the alert is built. As announce is a
// plain function pointer, the lambdas in the table cannot capture anything.
struct Ending {
    int questType;
    const char* title;
    const char* message;
    const char* icon;
    void (*announce)();
};

// A new quest type needs a row here, or its alert closes unseen. The VIP lounge announces nothing,
// but its empty lambda keeps the pointer callable.
const Ending ENDINGS[] = {
    {GameModel::QUEST_TREASURE_HUNT, "panel_levelStart_treasureHunt", "panel_questOver_treasureHunt",
     "treasureHuntIconFail", [] { Context::dispatcher().dispatch(TreasureHuntEvent::ON_END); }},
    {GameModel::QUEST_TREASURE_CLIMB, "panel_levelStart_treasureClimb", "panel_questOver_timeUp_treasureClimb",
     "treasureClimbIconFail", [] { Context::dispatcher().dispatch(TreasureClimbEvent::ON_END); }},
    {GameModel::QUEST_TREASURE_CHESTS, "panel_levelStart_treasureChests", "panel_questOver_treasureChests",
     "treasureChestsIconFail", [] { Context::dispatcher().dispatch(TreasureChestsEvent::ON_END); }},
    {GameModel::QUEST_VIP_LOUNGE, "panel_vipLounge_title", "panel_timeUp_vipLounge", "vipFail", [] {}},
    {GameModel::QUEST_TOURNEY, "panel_tourney_title", "panel_timeUp_tourney", "tourneyIconFail",
     [] { Context::dispatcher().dispatch(TourneyEvent::ON_END); }},
};

// The result points into the static table, so it stays valid after the alert has closed. It is
// null for a type without a row.
const Ending* endingOf(int questType) {
    for (const Ending& ending : ENDINGS)
        if (ending.questType == questType)
            return &ending;
    return nullptr;
}

} // namespace

void QuestOverAlert::createChildren() {
    _questType = initObj.get<QuestOverData>().questType;
    const Ending* ending = endingOf(_questType);
    // Leaves before the frame and the sound, so an unknown type shows and plays nothing.
    if (!ending)
        return close();

    const auto ui = createFrame("QuestOverAlert", lang(ending->title), lang(ending->message));
    ui.image("background", "panels/alertTasksSupport");
    setIcon("panels/sad", ui.key("icon"));
    ui.button("okButton", "panels/playOnButton", {this, &QuestOverAlert::onOk}, lang("button_ok"));
    ui.picture("questIcon", ending->icon);
    Context::soundsManager().playSound("questOutOfTime");
    Alert::createChildren();
}

void QuestOverAlert::onOk() {
    const Ending* ending = endingOf(_questType);
    // Closing comes first, so listeners to the announcement run when this alert is already on its
    // way out.
    close();
    if (ending)
        ending->announce();
}

} // namespace lumbrook
