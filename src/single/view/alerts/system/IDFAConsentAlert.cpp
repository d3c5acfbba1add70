/*
 * Serves as two alerts, chosen by the start object: a request whose button asks for tracking
 * consent, and a notice that can only be closed. The request can lead to the notice, but the
 * notice never leads back, so the exchange ends there.
 */
#include "single/view/alerts/system/IDFAConsentAlert.h"

#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"

namespace lumbrook {

void IDFAConsentAlert::createChildren() {
    const bool isNotice = initObj.get<Data>().fyi;
    // The offline alert's frame and places, without its picture.
    const auto ui = createFrame("OfflineAlert", lang(isNotice ? "alert_idfa_fyi_title" : "alert_idfa_title"),
                                lang(isNotice ? "alert_idfa_fyi_body" : "alert_idfa_body"));
    if (isNotice)
        ui.button("okButton", "panels/playOnButton", closeAction(), lang("btn_idfa_fyi"));
    else
        ui.button("okButton", "panels/playOnButton", {this, &IDFAConsentAlert::onConsent}, lang("btn_idfa"));
    Alert::createChildren();
}

void IDFAConsentAlert::onConsent() {
    // The answer comes after this alert has gone.
    CallsMap* calls = &Context::callsMap();
    // Both actions are bound to the calls map, not to this alert, so they do not depend on its
    // lifetime. The first logs in again; the second reopens this alert as the notice.
    SetupMap::authoriseIDFA({calls, &CallsMap::relogin},
                            {calls, [] { openAlert(OpenAlertEvent::IDFA_CONSENT_ALERT, Data{.fyi = true}); }});
    close();
}

} // namespace lumbrook
