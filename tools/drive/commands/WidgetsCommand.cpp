#include "core/managers/PopUpManager.h"
#include "core/ui/Alert.h"
#include "core/ui/LinearProgress.h"
#include "drive/Driver.h"
#include "drive/commands/Samples.h"
#include "platform/display/Stage.h"
#include "single/controller/Context.h"

namespace lumbrook::drive {

namespace {

constexpr Point BAR_POSITION{100, 284};
constexpr Point METER_INSET{7, 7};
constexpr int TOOLTIP_FRAMES = 60;

// Opens a generic alert with a progress bar on it, and rests the pointer on the bar until its tooltip shows.
const Command WIDGETS("widgets", [](Driver& driver, Arguments&) {
    waitForScreen(driver);
    PopUpManager& popUps = Context::popUpManager();
    const auto alert = popUps.createAlert("The chest is almost open.\nKeep collecting keys?\n\n\n",
                                          Alert::YES | Alert::NO, "Nearly there!");
    const auto bar = alert->add<LinearProgress>(ViewBuilder::texture("panels/progressBar"),
                                                ViewBuilder::texture("panels/progressMeter"), METER_INSET, true);
    bar->setPosition(BAR_POSITION);
    bar->setValue(0.7);
    popUps.assignToolTip("7 of 10 keys", bar);
    driver.stage().touch(TouchPhase::Hover, bar->boundsIn(nullptr).center());
    driver.step(TOOLTIP_FRAMES);
    return Value();
});

} // namespace

} // namespace lumbrook::drive
