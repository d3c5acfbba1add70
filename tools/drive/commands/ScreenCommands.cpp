/*
 * Opens screens and pop-ups by name and tells which are up. `show` waits until the game has
 * settled, gets data from a sample, opens the id and waits again. The same test of a settled game
 * is behind the `screen` key and `waitForScreen`, so all three agree on when a screen is ready.
 */
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/commands/Samples.h"
#include "single/controller/Context.h"
#include "single/controller/EventsMap.h"
#include "single/controller/LoadController.h"
#include "single/controller/Navigation.h"
#include "single/view/GameApp.h"
#include "single/view/components/LoadingIndicator.h"

namespace lumbrook::drive {

namespace {

constexpr int PATIENCE_FRAMES = 30 * FRAMES_PER_SECOND;
constexpr int POP_UP_OPENING_FRAMES = 30;

bool isScreenSettled() {
    // The tests stop at the first that fails, so the controllers are not asked before the context
    // and its config exist.
    return Context::hasInstance() && Context::config() && Context::loadController().isIdle() &&
           !Context::screensManager().isChanging() && !Context::root().loadingIndicator().parent();
}

/// The routed id that equals a text. Events need the router's own copy, which lasts.
std::optional<std::string_view> findId(const std::vector<std::string_view>& ids, std::string_view text) {
    const auto found = std::ranges::find(ids, text);
    return found == ids.end() ? std::nullopt : std::optional(*found);
}

// Empty while the game is loading or changing screens, so that `until screen NAME` waits for one that takes touches.
const StateKey SCREEN("screen", [](Driver&) -> Value {
    return isScreenSettled() ? Context::screensManager().currentScreenName() : "";
});

const StateKey PANELS("panels", [](Driver&) {
    Value ids = Value::list();
    // Before there is a context the list is empty rather than null, so `panels.length` reads 0
    // then too.
    if (Context::hasInstance()) {
        for (const Ref<Panel>& panel : Context::popUpManager().panels())
            ids.push(panel->id);
    }
    return ids;
});

const Command SHOW("show", [](Driver& driver, Arguments& arguments) {
    const std::string name = arguments.word();
    const std::string id = name.substr(0, name.find(':'));
    // Samples read and change the models, so the game has to be loaded before one is run.
    waitForScreen(driver);
    // "dealsPanel" may lack a sample and then gets empty data, but a name with a variant goes
    // through `named` in any case and is not quietly opened as the plain id.
    const InitObj initObj = name != id || Sample::all().contains(name) ? Sample::named(name)(driver) : InitObj();

    if (const auto alert = findId(EventsMap::alertIds(), id))
        openAlert({*alert}, initObj);
    else if (const auto panel = findId(EventsMap::panelIds(), id))
        openPanel({*panel}, initObj);
    else if (Context::screensManager().hasScreen(id))
        changeScreen(id, initObj);
    else
        fail("there is no screen or pop-up \"{}\"", id);

    waitForScreen(driver);
    driver.step(POP_UP_OPENING_FRAMES);
    return Value();
});

// Clears the stage between one `show` and the next.
const Command DISMISS("dismiss", [](Driver& driver, Arguments&) {
    Context::popUpManager().closeAllPanels();
    driver.step(POP_UP_OPENING_FRAMES);
    return Value();
});

} // namespace

void waitForScreen(Driver& driver) {
    if (!driver.stepUntil(&isScreenSettled, PATIENCE_FRAMES))
        fail("no screen came up");
}

} // namespace lumbrook::drive
