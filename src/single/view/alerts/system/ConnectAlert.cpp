/*
 * Builds the invitation to connect; its button closes the alert and then starts the online login.
 */
#include "single/view/alerts/system/ConnectAlert.h"

#include "single/controller/Context.h"
#include "single/controller/Navigation.h"

namespace lumbrook {

void ConnectAlert::createChildren() {
    const auto ui =
        createFrame("ConnectAlert", lang("alert_connect_title"), lang("alert_connect_body"), "panels/alertBack");
    // Index 0 puts the symbol behind all that createFrame() has added, so the frame covers part of
    // it where they overlap.
    addChildAt(ui.decoration("winnerSymbol", "panels/winnerSymbol"), 0);
    ui.button("facebookButton", "facebookButton", {this, &ConnectAlert::onConnect}, lang("button_facebook"));
    Alert::createChildren();
}

void ConnectAlert::onConnect() {
    close();
    logInOnline();
}

} // namespace lumbrook
