#include "single/view/alerts/system/OfflineAlert.h"

namespace lumbrook {

void OfflineAlert::createChildren() {
    const auto ui = createFrame("OfflineAlert", lang("alert_offline_title"), lang("alert_offline_body"));
    setIcon("panels/sad", ui.key("icon"));
    ui.button("okButton", "panels/playOnButton", closeAction(), lang("button_ok"));
    Alert::createChildren();
}

} // namespace lumbrook
