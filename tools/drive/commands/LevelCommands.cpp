#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/commands/Samples.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/model/GameModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/LivesModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/LevelStartData.h"
#include "single/view/GameApp.h"
#include "single/view/game/Board.h"
#include "single/view/game/BoardUtils.h"
#include "single/view/game/Cannon.h"
#include "single/view/game/elements/cannonBubbles/CannonBubble.h"
#include "single/view/game/systems/InputSystem.h"

namespace lumbrook::drive {

namespace {

constexpr int PATIENCE_FRAMES = 30 * FRAMES_PER_SECOND;

bool isInLevel() {
    return Context::hasInstance() && Context::gameModel().started();
}

/// Does what a level's button on the map does, wherever that is scrolled to, and presses Play.
void enterLevel(Driver& driver, int levelNo) {
    if (SetupMap::FIRST_RUN && Context::screensManager().currentScreenName() == GameApp::START_SCREEN)
        fail("a new player has to get past the start screen first");
    if (!Context::levelsModel().getLevel(levelNo))
        fail("there is no level {}", levelNo);
    if (Context::livesModel().fullLives() == 0)
        fail("the player has no life left");
    AutoPopController::events.clear();
    Context::popUpManager().closeAllPanels();
    openPanel(OpenPanelEvent::LEVEL_START_PANEL, LevelStartData{levelNo});
    driver.tap("playButton");
}

// A level that is running already, as level 1 is on a first run, is only waited for.
const Command LEVEL("level", [](Driver& driver, Arguments& arguments) {
    const int levelNo = arguments.count();
    waitForScreen(driver);
    if (!isInLevel())
        enterLevel(driver, levelNo);
    else if (Context::userModel().currentLevel() != levelNo)
        fail("level {} is being played", Context::userModel().currentLevel());

    if (!driver.stepUntil([] { return isInLevel() && Context::gameModel().playing; }, PATIENCE_FRAMES))
        fail("level {} did not start", levelNo);
    waitForScreen(driver);
    return Value();
});

// For a scenario that is about what follows a win rather than about the level: the measured shots leave the bot a
// fair chance to lose.
const Command SHOTS("shots", [](Driver& driver, Arguments& arguments) {
    const int shots = arguments.count();
    if (!isInLevel() || !Context::gameModel().playing)
        fail("no level is being played");
    Context::gameModel().setBubblesLeft(shots);
    driver.step();
    return Value();
});

const StateKey LEVEL_STATE("level", [](Driver&) {
    if (!isInLevel())
        return Value();
    const GameModel& game = Context::gameModel();
    const InputSystem* input = InputSystem::instance();
    const Ref<LevelVO> record = Context::levelsModel().getLevel(Context::userModel().currentLevel());
    // The types of the bubbles in the launcher, the one to be fired first.
    Value loaded = Value::list();
    if (BoardUtils::instance())
        for (const Cannon& cannon = BoardUtils::instance()->board().cannon();
             const Ref<CannonBubble>& bubble : {cannon.firstBubble(), cannon.secondBubble()})
            if (bubble)
                loaded.push(std::string(bubble->type()));
    return Value::object({
        {"number", Context::userModel().currentLevel()},
        {"shots", game.bubblesLeft()},
        {"given", record ? Value(record->bubbles) : Value()},
        {"score", game.score},
        {"achieved", game.tasks.front().achieved},
        {"booster", game.activeHelper()},
        {"ready", game.playing && input && !input->disabled},
        {"loaded", loaded},
    });
});

} // namespace

} // namespace lumbrook::drive
