#include "drive/commands/Samples.h"
#include "single/controller/Context.h"
#include "single/model/GameModel.h"
#include "single/model/quests/DailyQuestModel.h"
#include "single/model/vos/DailyQuestMissedData.h"
#include "single/model/vos/GameEndData.h"

namespace lumbrook::drive {

namespace {

constexpr int MISSED_DAYS = 2;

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
const Sample MISSED("dailyQuestMissedPanel", [](Driver&) { return InitObj(DailyQuestMissedData{MISSED_DAYS}); });
const Sample MISSED_ONE("dailyQuestMissedPanel:one", [](Driver&) { return InitObj(DailyQuestMissedData{1}); });

} // namespace

} // namespace lumbrook::drive
