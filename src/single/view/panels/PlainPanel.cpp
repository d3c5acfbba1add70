#include "single/view/panels/PlainPanel.h"

namespace lumbrook {

void PlainPanel::createChildren() {
    const auto ui = createCommonChildren("PlainPanel", lang("title_" + id));
    ui.decoration("character", "panels/char3");
    ui.button("okButton", "panels/okButton", closeAction(), lang("button_ok"));
    announceContentReady();
}

} // namespace lumbrook
