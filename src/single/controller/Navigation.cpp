/*
 * Turns a request for a screen, panel or alert into an event on the global dispatcher, with the
 * caller's `initObj` moved into it. The error helpers end in openAlert, and logInOnline passes
 * requireOnline first, so the login call is not made while offline.
 */
#include "single/controller/Navigation.h"

#include "core/events/ScreenEvent.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/model/vos/ServerErrorData.h"

namespace lumbrook {

void changeScreen(std::string_view screenName, InitObj initObj) {
    // The name is copied into a string of the event's own, so the caller's view need not outlive
    // the call.
    Context::dispatcher().dispatch(ScreenEvent::CHANGE_SCREEN,
                                   {.screenName = std::string(screenName), .initObj = std::move(initObj)});
}

void openPanel(OpenPanelEvent::Type id, InitObj initObj) {
    Context::dispatcher().dispatch(id, {.initObj = std::move(initObj)});
}

void openAlert(OpenAlertEvent::Type id, InitObj initObj) {
    Context::dispatcher().dispatch(id, {.initObj = std::move(initObj)});
}

void showServerError(std::string_view error) {
    openAlert(OpenAlertEvent::SERVER_ERROR_ALERT, ServerErrorData{.error = std::string(error)});
}

void showOfflineError() {
    showServerError("alert_serverError_offline");
}

bool requireOnline() {
    if (!Context::isOnline())
        showOfflineError();
    return Context::isOnline();
}

bool logInOnline() {
    if (!requireOnline())
        return false;
    Context::callsMap().loginUser();
    return true;
}

} // namespace lumbrook
