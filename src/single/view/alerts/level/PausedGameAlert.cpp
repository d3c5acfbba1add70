/*
 * Lays out the pause pop-up, whose resume button is bound straight to the inherited resumeLevel(),
 * so no handler of its own is needed.
 */
#include "single/view/alerts/level/PausedGameAlert.h"

namespace lumbrook {

void PausedGameAlert::createChildren() {
    const auto ui = createFrame("PausedGameAlert", lang("alert_paused_title"));
    ui.decoration("puff1", "panels/puff1");
    ui.decoration("puff2", "panels/puff2");
    ui.button("resumeButton", "panels/playOnButton", {this, &PausedGameAlert::resumeLevel}, lang("button_resume"));
    Alert::createChildren();
}

} // namespace lumbrook
