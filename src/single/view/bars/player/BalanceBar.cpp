#include "single/view/bars/player/BalanceBar.h"

#include "core/ui/Button.h"
#include "platform/display/Quad.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/UserEvent.h"

namespace lumbrook {

void BalanceBar::followUserData(const Action& refresh) {
    Context::dispatcher().on(UserEvent::USER_DATA_CHANGE, this, refresh);
    refresh();
}

void BalanceBar::widenButton(Button& button, const DisplayObject& area) {
    const Rectangle bounds = area.boundsIn(button.container());
    const auto hitArea = button.container()->add<Quad>(bounds.width, bounds.height);
    hitArea->setPosition(bounds.position());
    hitArea->alpha = 0;
}

void BalanceBar::openShop(const char* currency) {
    if (Context::isUnidentified() || !Context::isOnline())
        showOfflineError();
    else
        openPanel(OpenPanelEvent::ADD_CURRENCY_PANEL, currency);
}

} // namespace lumbrook
