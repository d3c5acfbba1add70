#include "single/view/panels/PlainPanel.h"

#include "core/managers/LayoutManager.h"

namespace lumbrook {

void PlainPanel::createChildren() {
    const auto ui = createCommonChildren("PlainPanel", lang("title_" + id));
    // A picture of what the id is about, where the layout names one.
    ui.decoration("character", LayoutManager::ask("PlainPanel.pictures")[id].textOr("panels/char3"));
    ui.button("okButton", "panels/okButton", closeAction(), lang("button_ok"));
    announceContentReady();
}

} // namespace lumbrook
