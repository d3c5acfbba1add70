#pragma once

#include "single/events/OpenAlertEvent.h"
#include "single/events/OpenPanelEvent.h"

#include <string_view>

// Short forms of the requests that move the player around. Each is one event on the global dispatcher.

namespace lumbrook {

/// Takes one of GameApp's screen names.
void changeScreen(std::string_view screenName, InitObj initObj = {});
void openPanel(OpenPanelEvent::Type id, InitObj initObj = {});
void openAlert(OpenAlertEvent::Type id, InitObj initObj = {});

/// Opens the server-error alert with the text of a key, such as "alert_serverError_products".
void showServerError(std::string_view error);
void showOfflineError();
/// True when online; otherwise it tells the player, so that a handler can start with `if (!requireOnline()) return;`.
bool requireOnline();
/// Starts the login to the social network when online, else tells the player. True when it has started.
bool logInOnline();

} // namespace lumbrook
