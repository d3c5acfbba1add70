/*
 * Reports a service failure and runs the caller's callback shortly after the button is pressed.
 * Normally the press closes the alert; with holdTillSuccess it stays up, its button disabled,
 * until a service response decides whether to close it or allow another try.
 */
#include "single/view/alerts/system/ServerErrorAlert.h"

#include "core/events/ServiceEvent.h"
#include "core/managers/PopUpManager.h"
#include "core/service/ServiceCaller.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "single/GameBase.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"

namespace lumbrook {

namespace {

constexpr Duration RETRY_DELAY = frames(10);

} // namespace

// While one alert is open, a further report is dropped together with its callback.
void ServerErrorAlert::openOnce(ServerErrorData data) {
    if (!Context::popUpManager().hasPanel<ServerErrorAlert>())
        openAlert(OpenAlertEvent::SERVER_ERROR_ALERT, std::move(data));
}

void ServerErrorAlert::createChildren() {
    _data = initObj.get<ServerErrorData>();
    const auto ui =
        createFrame("ServerErrorAlert", lang("alert_serverError_title"), langWith(_data.error, _data.errorParams));
    setIcon("panels/sad", ui.key("icon"));
    _okButton = ui.button("okButton", "panels/playOnButton", closeAction(), lang("button_ok"));
    if (_data.holdTillSuccess)
        ServiceCaller::callbackDispatcher().on(ServiceEvent::ON_RESPONSE, this, &ServerErrorAlert::onResponse);
    Alert::createChildren();
}

void ServerErrorAlert::close(Action onClose) {
    if (_data.holdTillSuccess)
        _okButton->setEnabled(false);
    else
        Alert::close(std::move(onClose));
    // Runs in both cases: when holding, this is the retry whose response onResponse() waits for.
    delayedCall(RETRY_DELAY, _data.callback);
    if (_data.type == FATAL_ERROR)
        Context::nativeStage().dispatch(GameBase::EXIT_APP);
}

// An empty response counts as another failure and gives the button back. Any other closes through
// Alert::close(), since this class's own close() would only disable the button and run the
// callback again.
void ServerErrorAlert::onResponse(const ServiceEvent& event) {
    if (event.response.isNone())
        _okButton->setEnabled(true);
    else
        Alert::close();
}

} // namespace lumbrook
