#include "single/view/bars/player/BalanceBar.h"

#include "core/ui/Button.h"
#include "core/ui/ViewBuilder.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/events/UserEvent.h"

namespace lumbrook {

void BalanceBar::followUserData(const Action& refresh) {
    Context::dispatcher().on(UserEvent::USER_DATA_CHANGE, this, refresh);
    refresh();
}

void BalanceBar::widenButton(Button& button, const ViewBuilder& ui, std::string_view element,
                             const DisplayObject& background) {
    // A clear copy of the background in the button, so that it takes the whole bar's touches and moves with the press.
    const Ptr<Sprite> container = button.container();
    const auto copy = ui.into(container).image(element, BACKGROUND_TEXTURE);
    if (!copy || !background.parent())
        return;
    copy->setPosition(container->globalToLocal(background.parent()->localToGlobal(background.position())));
    copy->alpha = 0;
}

void BalanceBar::openShop(const char* currency) {
    if (Context::isUnidentified() || !Context::isOnline())
        showOfflineError();
    else
        openPanel(OpenPanelEvent::ADD_CURRENCY_PANEL, currency);
}

} // namespace lumbrook
