#include "core/managers/AssetsManager.h"
#include "core/managers/LayersManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/ui/Button.h"
#include "core/ui/TouchSheet.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Reach.h"
#include "drive/bot/Bot.h"
#include "drive/bot/PopUps.h"
#include "drive/commands/Home.h"
#include "drive/commands/Samples.h"
#include "platform/display/Stage.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/AutoPopController.h"
#include "single/controller/Context.h"
#include "single/model/LevelsModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/TutorialsModel.h"
#include "single/model/UserModel.h"
#include "single/model/quests/ChestsModel.h"
#include "single/view/components/map/Map3.h"
#include "single/view/components/map/MapLevel3.h"
#include "single/view/screens/MapScreen.h"

namespace lumbrook::drive {

namespace {

constexpr int HOME_ROUNDS = 120;
constexpr int ROUND_FRAMES = 30;
constexpr int PRIZE_FRAMES = 5 * FRAMES_PER_SECOND;

/// The buttons that lead towards the map without spending anything, the most direct first. A timed feature that has
/// ended says so in an alert whose OK is its only button.
constexpr std::string_view WAYS_HOME[] = {"exitGameAlert/exitButton", "endButton",     "closeButton", "cancelButton",
                                          "startGameButton",          "missOutButton", "exitButton",  "claimButton",
                                          "questOverAlert/okButton"};

/// Whatever still covers the map, such as a reward that waits to be claimed, keeps a finger from its buttons. A
/// treasure chest that was won opens once the panels have gone, and is claimed on the way too.
bool isChestOpening() {
    const auto top = Context::layersManager().getLayer(LayersManager::TOP_LAYER);
    return Context::chestsModel().isQuestActive() || (top && top->childByName("chestAward"));
}

bool isHome() {
    return shownMap() && Context::popUpManager().panels().empty() && AutoPopController::events.empty() &&
           reachNamed("settingsButton") && !isChestOpening();
}

/// The slot machine hides its close button until its free spin is made, and a won tournament locks it until its
/// chest is claimed: their prize's button is the way on.
std::optional<Point> nextTapToPrize() {
    const auto& panels = Context::popUpManager().panels();
    if (panels.empty() || (panels.back()->id != "dailyBonusPanel" && panels.back()->id != "tourneyPanel") ||
        reachEnabled("closeButton"))
        return std::nullopt;
    for (const std::string_view name : {"shareButton", "sendButton", "claimButton", "spinButton"})
        if (const auto point = reachEnabled(name))
            return point;
    return std::nullopt;
}

std::optional<Point> nextTapHome() {
    if (const auto point = nextTapToPrize())
        return point;
    for (const std::string_view button : WAYS_HOME)
        if (const auto point = reachNamed(button))
            return point;
    return std::nullopt;
}

/// An alert that ignores the back key has only its OK.
std::vector<std::string> panelsBackedOutOf;

void backOut(Driver& driver) {
    const Ref<Panel> top = Context::popUpManager().panels().back();
    const Ref<TutorialVO> lesson = Context::tutorialsModel().currentTutorial();
    panelsBackedOutOf.push_back(lesson && top->id == "tutorialPanel" ? fmt::format("{}:{}", top->id, lesson->id)
                                                                     : top->id);
    driver.back();
    driver.step(ROUND_FRAMES);
    if (const auto point = reachNamed("okButton"); point && !top->isDisposed())
        driver.tap(*point);
}

// With a pop-up's id it stops as soon as that one is open, closing whatever else comes up before it.
const Command HOME("home", [](Driver& driver, Arguments& arguments) {
    goHome(driver, arguments.remaining() > 0 ? arguments.word() : "");
    return Value();
});

const StateKey MAP("map", [](Driver&) {
    const auto map = shownMap();
    if (!map)
        return Value();
    Value inView = Value::list();
    Value starsPending = Value::list();
    for (const auto& [number, button] : map->mapLevels()) {
        if (button->visible)
            inView.push(number);
        if (button->levelToFix)
            starsPending.push(number);
    }
    return Value::object({{"zone", map->zone()},
                          {"levels", inView},
                          {"starsPending", starsPending},
                          {"gate", map->levels()->childByName("gate") != nullptr},
                          {"next", fmt::format("level{}", Context::userModel().nextLevel())}});
});

/// On the map `bench` throws it down to the zone's first level and up to its last, by turns.
const BenchActivity SCROLL("scroll", [](Driver& driver) {
    static bool isGoingUp = false;
    const auto map = shownMap();
    if (!map || !isHome())
        return;
    const double before = map->y;
    const Point high{driver.stage().stageWidth() / 2, driver.stage().stageHeight() * 0.3};
    const Point low{high.x, driver.stage().stageHeight() * 0.8};
    driver.drag(isGoingUp ? high : low, isGoingUp ? low : high);
    if (map->y == before)
        isGoingUp = !isGoingUp;
});

const Sample GATE("unlockPanel", [](Driver&) {
    if (!Context::profileModel().getMapLock())
        Context::profileModel().createMapLock(Context::levelsModel().locks().back().levelNo);
    return *Context::profileModel().getMapLock();
});

const Sample CAMP_UPGRADE("campUpgradePanel", [](Driver& driver) {
    AssetsManager& assets = Context::assetsManager();
    assets.loadAssets(AssetsMap::getCampAssets());
    driver.stepUntil([&] { return !assets.isLoading(); }, ROUND_FRAMES);
    return InitObj();
});

} // namespace

void goHome(Driver& driver, std::string_view awaited) {
    for (int round = 0; round < HOME_ROUNDS; ++round) {
        waitForScreen(driver);
        driver.step(ROUND_FRAMES);
        waitForScreen(driver);
        if (!awaited.empty()) {
            // A reward that waits to be claimed may lie over it; an alert of its own may not.
            const auto& panels = Context::popUpManager().panels();
            if (isPanelOpen(awaited) && (reachNamed(awaited) || panels.back()->id != awaited))
                return;
            if (isHome())
                continue;
        }
        // What the last panel leaves behind takes a moment to come up.
        if (isHome() && (driver.step(ROUND_FRAMES), isHome()))
            return;
        std::optional<Point> point = nextTapHome();
        if (point)
            driver.tap(*point);
        else if (Context::tutorialsModel().isTutorialDisplayed())
            answerPopUp(driver); // Does what the lesson shows.
        else if (!Context::popUpManager().panels().empty()) {
            // A prize may still be on its way, or the slot machine's reels turning.
            if (driver.stepUntil([&] { return (point = nextTapHome()).has_value(); }, PRIZE_FRAMES))
                driver.tap(*point);
            else
                backOut(driver);
        } else if (Bot::isLevelRunning() && Context::userModel().maxCompletedLevel() == 0)
            Bot(driver).playUntil([] { return false; }); // The first level has no way out but through.
    }
    if (!awaited.empty())
        fail("\"{}\" did not come up; in reach: {}", awaited, fmt::join(namesInReach(), ", "));
    fail("found no way to the map past: {}", fmt::join(namesInReach(), ", "));
}

std::vector<std::string> takeBackedOutOf() {
    return std::exchange(panelsBackedOutOf, {});
}

bool isPanelOpen(std::string_view id) {
    return std::ranges::any_of(Context::popUpManager().panels(),
                               [id](const Ref<Panel>& panel) { return panel->id == id; });
}

Ref<Map3> shownMap() {
    const auto screen = Context::hasInstance() ? MapScreen::current() : nullptr;
    return screen ? screen->map() : nullptr;
}

} // namespace lumbrook::drive
