/*
 * Builds the announcement, keeps its time left current on profile ticks, and leads from Continue
 * to the tournament panel. The one-time flag is set as soon as the panel is built, whereas the
 * model is told that the intro was displayed in onContinue.
 */
#include "single/view/panels/quests/TourneyIntroPanel.h"

#include "single/controller/AutoPopController.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/ProfileEvent.h"
#include "single/model/quests/TourneyModel.h"

namespace lumbrook {

void TourneyIntroPanel::createChildren() {
    AutoPopController::oneTimeFlags.insert("tourneyIntro");
    const auto ui = createCommonChildren("TourneyIntroPanel", lang("panel_tourney_title"));
    ui.image("holder", "panels/holderBg");
    ui.image("holder_timer", "panels/holderBg");
    ui.decoration("clock1", "bars/timer");
    _txtTimer = ui.label("txtTimer");
    ui.button("buyButton", "panels/playOnButton", {this, &TourneyIntroPanel::onContinue}, lang("button_continue"));
    ui.label("txtInfo", lang("panel_tourney_info"));
    ui.decoration("icon", "panels/tourneyPicture");
    // Called once directly so that the label isn't empty until the first tick.
    showTime();
    Context::dispatcher().on(ProfileEvent::TICK, this, &TourneyIntroPanel::showTime);
    announceContentReady();
}

void TourneyIntroPanel::showTime() {
    _txtTimer->setText(Context::tourneyModel().getTimeLeft());
}

void TourneyIntroPanel::onContinue() {
    Context::tourneyModel().setIntroDisplayed(true);
    openPanel(OpenPanelEvent::TOURNEY_PANEL);
    close();
}

} // namespace lumbrook
