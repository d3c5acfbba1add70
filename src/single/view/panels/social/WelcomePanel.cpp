/*
 * Offers a guest a bonus for connecting, with the amount read from the configuration, and a second
 * button that closes the panel without logging in.
 */
#include "single/view/panels/social/WelcomePanel.h"

#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/view/components/social/SocialParts.h"

namespace lumbrook {

void WelcomePanel::createChildren() {
    const auto ui =
        createCommonChildren("WelcomePanel", lang("panel_welcome_title"), {.decorations = {"char3", "char4"}});
    _txtBody =
        ui.label("txtBody", lang("panel_welcome_body", langDigits(Context::config()["MERGE_GUEST_BONUS"].toInt())));
    _facebookButton = addSocialButton(ui, "facebookButton", "panels/fbConnectButton", {this, &WelcomePanel::onConnect},
                                      lang("button_play"));
    _missOutButton = ui.button("missOutButton", "panels/playOnButton", closeAction(), lang("button_missOut"));
    announceContentReady();
}

void WelcomePanel::onConnect() {
    // The panel closes only if logInOnline() returns true; otherwise it stays open and both
    // buttons remain available.
    if (logInOnline())
        close();
}

} // namespace lumbrook
