#include "core/managers/PopUpManager.h"
#include "drive/commands/Samples.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/model/GameModel.h"
#include "single/model/quests/DailyQuestModel.h"
#include "single/model/vos/DailyQuestMissedData.h"
#include "single/model/vos/GameEndData.h"
#include "single/model/vos/QuestIntroData.h"
#include "single/model/vos/QuestOverData.h"
#include "single/view/GameApp.h"

namespace lumbrook::drive {

namespace {

constexpr int MISSED_DAYS = 2;
constexpr int TOUCH_DELAY_FRAMES = 20;

GameEndData dailyStep(std::string_view ending) {
    return {.levelNo = Context::dailyQuestModel().currentDailyQuestLevel(),
            .ending = std::string(ending),
            .isQuest = true,
            .questType = GameModel::QUEST_DAILY};
}

// A won step shows the rewards of the step being played.
const Sample WON("dailyQuestEndPanel", [](Driver&) {
    Context::dailyQuestModel().registerQuestAttempt();
    return InitObj(dailyStep(GameModel::END_SUCCESS));
});
const Sample LOST("dailyQuestEndPanel:failed", [](Driver&) { return InitObj(dailyStep(GameModel::END_MOVESOUT)); });
// The path with a finger on its last step of the first row, whose rewards show to its left.
const Sample TOOLTIP("dailyQuestPanel:tooltip", [](Driver&) {
    delayedCall(frames(TOUCH_DELAY_FRAMES),
                {&Context::root(), [] {
                     for (const Ref<Panel>& panel : Context::popUpManager().panels()) {
                         const auto steps = as<Sprite>(panel->childByName("steps"));
                         if (const auto step = steps ? steps->childByName("dailyQuestStep5") : nullptr)
                             Context::stage().touch(TouchPhase::Began, step->boundsIn(nullptr).center());
                     }
                 }});
    return InitObj();
});

const Sample MISSED("dailyQuestMissedPanel", [](Driver&) { return InitObj(DailyQuestMissedData{MISSED_DAYS}); });
const Sample MISSED_ONE("dailyQuestMissedPanel:one", [](Driver&) { return InitObj(DailyQuestMissedData{1}); });

// The three timed features' introductions, and the alerts that tell that one of them or the VIP lounge has run out.
Sample introduction(const std::string& name, int questType) {
    return {name, [questType](Driver&) { return InitObj(QuestIntroData{questType}); }};
}
Sample ending(const std::string& name, int questType) {
    return {name, [questType](Driver&) { return InitObj(QuestOverData{.questType = questType, .timeUp = true}); }};
}
const Sample INTRODUCTIONS[] = {introduction("questIntroPanel", GameModel::QUEST_TREASURE_CHESTS),
                                introduction("questIntroPanel:hunt", GameModel::QUEST_TREASURE_HUNT),
                                introduction("questIntroPanel:climb", GameModel::QUEST_TREASURE_CLIMB)};
const Sample ENDINGS[] = {ending("questOverAlert", GameModel::QUEST_TREASURE_HUNT),
                          ending("questOverAlert:climb", GameModel::QUEST_TREASURE_CLIMB),
                          ending("questOverAlert:chests", GameModel::QUEST_TREASURE_CHESTS),
                          ending("questOverAlert:vip", GameModel::QUEST_VIP_LOUNGE)};

} // namespace

} // namespace lumbrook::drive
