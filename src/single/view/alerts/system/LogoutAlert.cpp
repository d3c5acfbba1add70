/*
 * Asks for confirmation, then logs the user out and returns to the start screen. Cancelling only
 * closes the alert.
 */
#include "single/view/alerts/system/LogoutAlert.h"

#include "core/managers/ScreensManager.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/model/GameModel.h"
#include "single/view/GameApp.h"

namespace lumbrook {

void LogoutAlert::createChildren() {
    const auto ui = createFrame("LogoutAlert", lang("logout_title"), lang("logout_body"));
    setIcon("panels/sad", ui.key("icon"));
    ui.button("cancelButton", "panels/inviteAllButton", closeAction(), lang("button_cancel"));
    ui.button("logoutButton", "panels/playOnButton", {this, &LogoutAlert::onLogout}, lang("button_logout"));
    Alert::createChildren();
}

void LogoutAlert::onLogout() {
    close();
    Context::callsMap().logoutUser();
    // The alert can also be confirmed outside a level, where there is no game to end. The check
    // must come before changeScreen(), while the current screen is still the one the player was
    // on.
    if (Context::screensManager().currentScreenName() == GameApp::GAME_SCREEN)
        Context::gameModel().endGame(GameModel::END_LOGOUT);
    changeScreen(GameApp::START_SCREEN);
}

} // namespace lumbrook
