#include "core/managers/PopUpManager.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Reach.h"
#include "drive/bot/PopUps.h"
#include "drive/commands/Home.h"
#include "drive/commands/Playing.h"
#include "drive/commands/Samples.h"
#include "platform/display/Stage.h"
#include "single/controller/Context.h"
#include "single/events/OpenAlertEvent.h"
#include "single/events/OpenPanelEvent.h"
#include "single/model/GameModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/LivesModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/TutorialsModel.h"
#include "single/model/UserModel.h"
#include "single/view/components/map/MapLevel3.h"

namespace lumbrook::drive {

namespace {

constexpr int PATIENCE_FRAMES = 30 * FRAMES_PER_SECOND;
constexpr int OPENING_FRAMES = 3 * FRAMES_PER_SECOND;
constexpr int MOST_DRAGS = 40;
constexpr double DRAG_SHARE = 0.4; // Of the screen's height, at most, in one drag.
constexpr int MOST_LOSSES_IN_A_ROW = 60;
constexpr int MOST_WAYS_IN = 12; // Tries to start one attempt.
constexpr int MOST_LESSON_STEPS = 10;
constexpr int ADVERT_FRAMES = 10 * FRAMES_PER_SECOND;

Value lastClimb;

/// What a climb has come through.
struct Climb {
    int attempts = 0;
    int losses = 0;
    int lossesInARow = 0;
    double waited = 0; // Seconds.
    int freeLives = 0; // Taken for an advert.
    int hardest = 0;
    int hardestAttempts = 0;
    Value played = Value::list(); // [level, stars] of each attempt, no stars for a loss.
    std::set<std::string> popUps; // The ids of those that came up.
};

/// Notes every pop-up that comes up while it lasts.
class PopUpWatch {
public:
    PopUpWatch(Driver& driver, std::set<std::string>& seen) : _driver(driver) {
        driver.aroundStep = [&seen](const std::function<void()>& step) {
            step();
            for (const Ref<Panel>& panel : Context::popUpManager().panels())
                seen.insert(panel->id);
        };
    }
    PopUpWatch(const PopUpWatch&) = delete;
    PopUpWatch& operator=(const PopUpWatch&) = delete;
    ~PopUpWatch() { _driver.aroundStep = nullptr; }

private:
    Driver& _driver;
};

/// Lets the clock run on as a player who puts the phone away does.
void wait(Driver& driver, Climb& climb, int seconds) {
    const int waited = std::max(seconds, 1) + 1;
    runtime().clock().skip(static_cast<std::int64_t>(waited) * 1000);
    climb.waited += waited;
    driver.step(FRAMES_PER_SECOND);
}

/// The alert's way to more lives, and there the advert that gives one for nothing, while adverts are to be had.
bool takeFreeLife(Driver& driver) {
    for (const std::string_view name : {"addLivesButton", "btnAdvFree"}) {
        std::optional<Point> point;
        if (!driver.stepUntil([&] { return (point = reachEnabled(name)).has_value(); }, OPENING_FRAMES))
            return false;
        driver.tap(*point);
    }
    // The advert network's own dialog.
    std::optional<Point> watch;
    if (!driver.stepUntil([&] { return (watch = reachNamed("sandbox_watch")).has_value(); }, OPENING_FRAMES))
        return false;
    driver.tap(*watch);
    return driver.stepUntil([] { return Context::livesModel().fullLives() > 0; }, ADVERT_FRAMES);
}

/// Scrolls the map by drags until the level's button is in reach.
std::optional<Point> findOnMap(Driver& driver, int levelNo) {
    const std::string name = fmt::format("level{}", levelNo);
    for (int drag = 0; drag < MOST_DRAGS; ++drag) {
        if (const auto point = reachNamed(name))
            return point;
        const auto map = shownMap();
        const auto button = map ? map->mapLevel(levelNo) : nullptr;
        if (!button)
            fail("level {} is not on the map", levelNo);
        const Stage& stage = driver.stage();
        const double height = stage.stageHeight();
        const double away = height / 2 - button->boundsIn(nullptr).center().y;
        const Point from{stage.stageWidth() / 2, height / 2};
        driver.drag(from, from + Point{0, std::clamp(away, -height * DRAG_SHARE, height * DRAG_SHARE)});
        driver.step(FRAMES_PER_SECOND);
    }
    return reachNamed(name);
}

/// From the map to a running level, by its button and the start panel's Play. A gate or a lack of lives is waited out.
/// False when something else came up first, which the way home then closes.
bool startAttempt(Driver& driver, Climb& climb, int levelNo) {
    const auto button = findOnMap(driver, levelNo);
    if (!button)
        fail("the button of level {} cannot be reached; in reach: {}", levelNo, fmt::join(namesInReach(), ", "));
    driver.tap(*button);
    driver.stepUntil([] { return !Context::popUpManager().panels().empty(); }, OPENING_FRAMES);
    waitForScreen(driver);
    if (isPanelOpen(OpenPanelEvent::UNLOCK_PANEL.name)) {
        wait(driver, climb, Context::profileModel().getMapLockCooldown());
        return false;
    }
    if (isPanelOpen(OpenAlertEvent::NO_LIVES_ALERT.name)) {
        if (takeFreeLife(driver))
            ++climb.freeLives;
        else
            wait(driver, climb, Context::livesModel().timeToNextLife());
        return false;
    }
    if (!isPanelOpen(OpenPanelEvent::LEVEL_START_PANEL.name))
        return false;
    // A lesson about boosters may come up over the panel, and end with a tap on Play of its own.
    driver.step(OPENING_FRAMES);
    for (int step = 0; step < MOST_LESSON_STEPS && Context::tutorialsModel().isTutorialDisplayed(); ++step)
        answerPopUp(driver);
    if (const auto play = reachNamed("playButton"); play && !Bot::isLevelRunning())
        driver.tap(*play);
    return driver.stepUntil([] { return Bot::isLevelRunning() && Context::gameModel().playing; }, PATIENCE_FRAMES);
}

void noteResult(Climb& climb, int levelNo, const Value& result) {
    const bool won = result["won"].toBool();
    climb.played.push(Value::List{levelNo, won ? result["stars"] : Value()});
    ++climb.attempts;
    climb.losses += !won;
    climb.lossesInARow = won ? 0 : climb.lossesInARow + 1;
    if (climb.lossesInARow + 1 > climb.hardestAttempts) {
        climb.hardest = levelNo;
        climb.hardestAttempts = climb.lossesInARow + 1;
    }
    if (climb.lossesInARow >= MOST_LOSSES_IN_A_ROW)
        fail("level {} was lost {} times in a row", levelNo, climb.lossesInARow);
}

// Plays on from wherever the game is, by taps alone, until that level is won: the map's next level, again and again,
// waiting for lives and gates as a player who buys nothing does.
const Command CLIMB("climb", [](Driver& driver, Arguments& arguments) {
    const int goal = arguments.count();
    Climb climb;
    const PopUpWatch watch(driver, climb.popUps);
    takeBackedOutOf();
    // The way home also waits for the player's data, and gets past what the last win brought up.
    goHome(driver);
    if (!Context::levelsModel().getLevel(goal))
        fail("there is no level {}", goal);
    for (; Context::userModel().maxCompletedLevel() < goal; goHome(driver)) {
        // Behind a gate that is still shut, the map offers the last level won again: its button is the way to the gate.
        const int levelNo = Context::userModel().maxCompletedLevel() + 1;
        bool isRunning = false;
        for (int tries = 0; !isRunning; ++tries) {
            if (tries == MOST_WAYS_IN)
                fail("level {} could not be started; in reach: {}", levelNo, fmt::join(namesInReach(), ", "));
            isRunning = startAttempt(driver, climb, levelNo);
            if (!isRunning)
                goHome(driver);
        }
        const Value result = playOut(driver, Bot::Intent::Win);
        noteResult(climb, levelNo, result);
        driver.saveClock(); // A run that is stopped halfway keeps the time that it waited.
    }
    lastClimb = Value::object({{"maxLevel", Context::userModel().maxCompletedLevel()},
                               {"attempts", climb.attempts},
                               {"losses", climb.losses},
                               {"waited", climb.waited},
                               {"freeLives", climb.freeLives},
                               {"hardest", climb.hardest},
                               {"hardestAttempts", climb.hardestAttempts},
                               {"played", climb.played},
                               {"popUps", listOf(climb.popUps)},
                               {"backKeys", listOf(takeBackedOutOf())}});
    return lastClimb;
});

const StateKey CLIMB_STATE("climb", [](Driver&) { return lastClimb; });

} // namespace

} // namespace lumbrook::drive
