#include "core/managers/PopUpManager.h"
#include "drive/commands/Samples.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"
#include "single/controller/Context.h"
#include "single/model/GameModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/DailyQuestModel.h"
#include "single/model/quests/TreasureHuntModel.h"
#include "single/model/vos/DailyBonusPanelData.h"
#include "single/model/vos/DailyQuestMissedData.h"
#include "single/model/vos/GameEndData.h"
#include "single/model/vos/QuestIntroData.h"
#include "single/model/vos/QuestOverData.h"
#include "single/view/GameApp.h"

namespace lumbrook::drive {

namespace {

constexpr int MISSED_DAYS = 2;
constexpr int TOUCH_DELAY_FRAMES = 20;

// A hunt under way on the first map: three steps won, the fourth to play, two days and a half to go.
constexpr int HUNT_MIN_LEVEL = 23;
constexpr int HUNT_SEED = 112340000 + HUNT_MIN_LEVEL; // The map's digit, a random part and the entry level.
constexpr int HUNT_STEP = 4;
constexpr int HUNT_SECONDS_LEFT = 216000;
constexpr int WIN_SCORE = 5000;
constexpr int WIN_STARS = 2;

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

// The hunt opens to players past its lowest level: a younger player wins the levels up to it first, as `call win`
// does. The run is then the server's record of one under way, so that the path has its steps and the clock runs.
const Sample HUNT("treasureHuntScreen", [](Driver&) {
    UserModel& user = Context::userModel();
    for (int levelNo = user.maxCompletedLevel() + 1; levelNo <= HUNT_MIN_LEVEL; ++levelNo) {
        user.setCurrentLevel(levelNo);
        user.saveUserScore(WIN_SCORE, WIN_STARS, 0, false, true);
        user.setCurrentLevel(0);
    }
    Context::treasureHuntModel().loadData(
        Value::object({{"seed", HUNT_SEED},
                       {"currentQuest", HUNT_STEP},
                       {"cooldownTimer", HUNT_SECONDS_LEFT},
                       {"questHistory", Value::list({Value::list({HUNT_STEP, 0, 1, 0})})}}));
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
// The daily quest's and the keys' machines of a player without spins of theirs, which open in the jackpot view.
const Sample QUEST_MACHINE("dailyBonusPanel:quest",
                           [](Driver&) { return InitObj(DailyBonusPanelData{.isQuest = true}); });
const Sample KEYS_MACHINE("dailyBonusPanel:keys", [](Driver&) { return InitObj(DailyBonusPanelData{.isKeys = true}); });

const Sample INTRODUCTIONS[] = {introduction("questIntroPanel", GameModel::QUEST_TREASURE_CHESTS),
                                introduction("questIntroPanel:hunt", GameModel::QUEST_TREASURE_HUNT),
                                introduction("questIntroPanel:climb", GameModel::QUEST_TREASURE_CLIMB)};
const Sample ENDINGS[] = {ending("questOverAlert", GameModel::QUEST_TREASURE_HUNT),
                          ending("questOverAlert:climb", GameModel::QUEST_TREASURE_CLIMB),
                          ending("questOverAlert:chests", GameModel::QUEST_TREASURE_CHESTS),
                          ending("questOverAlert:vip", GameModel::QUEST_VIP_LOUNGE)};

} // namespace

} // namespace lumbrook::drive
