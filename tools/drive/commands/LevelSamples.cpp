/*
 * Builds sample data for the screens and panels around a level: lesson, game, start, end, goal and
 * booster. Most of it is for the level that nextLevel gives, so it moves with the player's
 * progress. The helpers win and loss fill in the end panel's data for its three samples.
 */
#include "drive/commands/Samples.h"
#include "single/controller/Context.h"
#include "single/model/GameModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/TutorialsModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/GameEndData.h"
#include "single/model/vos/GameStartData.h"
#include "single/model/vos/LevelStartData.h"
#include "single/view/alerts/level/LevelGoalAlert.h"

namespace lumbrook::drive {

namespace {

int nextLevel() {
    return Context::userModel().nextLevel();
}

GameEndData win() {
    // The threshold is asked for with the same 2 that goes into the stars below, so change both
    // together.
    const int score = Context::levelsModel().getLevelThreshold(2, nextLevel());
    return {.levelNo = nextLevel(),
            .score = score,
            .stars = 2,
            .ending = std::string(GameModel::END_SUCCESS),
            .tasksDone = true,
            .scoreDone = true};
}

// Quest type 0 stands for no quest: loss() leaves isQuest false, and any other type sets it. The
// score and stars are not given and keep their defaults.
GameEndData loss(int questType = 0) {
    return {.levelNo = nextLevel(),
            .ending = std::string(GameModel::END_MOVESOUT),
            .scoreDone = true,
            .isQuest = questType != 0,
            .questType = questType};
}

// A lesson on an element, which shows no cut-out of the board.
const Sample LESSON("tutorialPanel", [](Driver&) {
    const Ref<TutorialVO> tutorial = Context::tutorialsModel().getTutorial("level21_1_frogs");
    // An unknown id has to end here, because the return below dereferences the lesson.
    if (!tutorial)
        fail("the game data has no lesson on the frogs");
    return InitObj(*tutorial);
});

const Sample GAME("gameScreen", [](Driver&) { return GameStartData{nextLevel()}; });

const Sample BOOSTED_GAME("gameScreen:boosters", [](Driver&) {
    return GameStartData{nextLevel(), {HelpersModel::GUIDE, HelpersModel::MOVES_BONUS, HelpersModel::BOMBS}};
});

const Sample START("levelStarPanel", [](Driver&) { return LevelStartData{nextLevel()}; });

const Sample HARD_START("levelStarPanel:hard", [](Driver&) {
    // LevelStartData gets only the number here, so the flag is set on the level's record and not
    // in the returned data.
    Context::levelsModel().getLevel(nextLevel())->hard = true;
    return LevelStartData{nextLevel()};
});

const Sample QUEST_START("levelStarPanel:quest", [](Driver&) {
    return LevelStartData{nextLevel(), true, GameModel::QUEST_TREASURE_HUNT};
});

const Sample WON("levelEndPanel", [](Driver&) { return win(); });
const Sample LOST("levelEndPanel:lost", [](Driver&) { return loss(); });
const Sample FALLEN("levelEndPanel:climb", [](Driver&) { return loss(GameModel::QUEST_TREASURE_CLIMB); });

const Sample GOAL("levelGoalAlert", [](Driver&) {
    // Comes before the data is made, which carries just the level number and no colours.
    Context::levelsModel().createRandomColorsMap(nextLevel());
    return LevelGoalAlert::Data{nextLevel()};
});

// The catalogue has no permanent booster.
const Sample PERMANENT("permanentHelperPanel", [](Driver&) {
    // A new object is made on each run, so changes to it do not reach the helpers model.
    return std::make_shared<HelperVO>(HelperVO{.name = HelpersModel::GUIDE,
                                               .type = HelpersModel::PERMANENT_TYPE,
                                               .cost = 900,
                                               .currency = UserModel::COINS_CURRENCY});
});

} // namespace

} // namespace lumbrook::drive
