#include "single/view/alerts/level/ExitGameAlert.h"

#include "single/model/GameModel.h"

namespace lumbrook {

void ExitGameAlert::createChildren() {
    const auto ui = createFrame("ExitGameAlert", lang("alert_exit_title"), lang("alert_exit_body"));
    ui.image("background", "panels/alertTasksSupport");
    ui.image("lifeLost", "panels/lifeLost");
    setIcon("panels/sad", ui.key("icon"));
    // Under this name the back key returns to the level instead of giving it up.
    ui.button("resumeButton", "panels/playOnButton", {this, &ExitGameAlert::resumeLevel}, lang("button_return"))->name =
        "cancelButton";
    ui.button("exitButton", "panels/inviteAllButton", {this, [this] { endLevel(GameModel::END_EXIT); }},
              lang("button_exit"));
    Alert::createChildren();
}

} // namespace lumbrook
