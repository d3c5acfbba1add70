#include "single/view/alerts/system/OfflineAlert.h"

namespace lumbrook {

namespace {

/// The text, with the start object for its placeholder when one is given.
std::string bodyText(const InitObj& initObj) {
    if (const auto* text = initObj.find<std::string>())
        return lang("alert_offline_body", *text);
    if (const auto* value = initObj.find<Value>())
        return lang("alert_offline_body", *value);
    return lang("alert_offline_body");
}

} // namespace

void OfflineAlert::createChildren() {
    const auto ui = createFrame("OfflineAlert", lang("alert_offline_title"), bodyText(initObj));
    // The bear stands where the no-currency alert's does; this frame is laid out around that place.
    setIcon("panels/sad", "NoCurrencyAlert.icon");
    ui.button("okButton", "panels/playOnButton", closeAction(), lang("button_ok"));
    Alert::createChildren();
}

} // namespace lumbrook
