#include "single/view/components/map/MapCornerButtons.h"

#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/model/UserModel.h"
#include "single/model/shop/ProductsModel.h"
#include "single/view/bars/sales/NewSaleBar.h"
#include "single/view/screens/MapScreen.h"

namespace lumbrook {

namespace {

constexpr double EDGE_MARGIN = 20;
constexpr double RAISED_MARGIN = 110; // Clears the offline or the login button.
constexpr double CONTACT_GAP = 16;    // Between the contact button and the corner's widest button.

void contactUs() {
    Context::callsMap().contactUs(Context::userModel().username(), Context::userModel().userId());
}

void anchor(Ptr<DisplayObject> object, double bottomMargin, double rightMargin = EDGE_MARGIN) {
    AlignUtil::align(AlignUtil::stageRect(), object, AlignUtil::ALIGN_RIGHT_BOTTOM, {-rightMargin, -bottomMargin});
}

} // namespace

/// The new-player offer is for those who have not paid yet, while the store sells it.
void MapCornerButtons::updateNewPlayerDeal() {
    MapScreen::ENABLE_NEW_PLAYER_DEAL =
        !SetupMap::IS_BUYER && Context::productsModel().hasActiveProducts(ProductsModel::SPECIAL_OFFER_TYPE);
}

void MapCornerButtons::setUp() {
    Sprite::setUp();
    const ViewBuilder ui(this, "MapScreen");
    // The map also restacks on a sale's events, but may hear them before the bars do.
    for (const Ref<Sprite>& bar : {_specialSaleBar, _progressiveSaleBar})
        if (bar)
            bar->on(Event::CHANGE, this, &MapCornerButtons::repositionSaleBar);
    _newSaleBar = ui.place("newPlayerSaleBar", make<NewSaleBar>());

    _offlineButton =
        ui.button("offlineIcon", "offlineIcon", Action::detached([] { openAlert(OpenAlertEvent::OFFLINE_ALERT); }));
    _fbButton = ui.button("fbButton", "fbButton", Action::detached([] { logInOnline(); }));
    _fbEarnButton = ui.button("fbEarnButton", "panels/fbConnectButton", Action::detached([] { logInOnline(); }),
                              lang("button_fb", Context::config()["MERGE_GUEST_BONUS"]));
    const Rectangle logo = ui.rectangle("fbEarnButton.logo");
    AssetsMap::addFBLogo(_fbEarnButton->container(), logo.size(), logo.position());
    _contactUsButton = ui.button("contactUsButton", "panels/contactUsButton", Action::detached(contactUs));
    showCornerButtons();
    repositionSaleBar();
}

void MapCornerButtons::showCornerButtons() {
    const bool mayLogIn = Context::isOnline() && !Context::isFBConnected();
    _offlineButton->visible = !Context::isOnline();
    _fbButton->visible = mayLogIn && !Context::isRegisteredGuest();
    _fbEarnButton->visible = mayLogIn && Context::isRegisteredGuest();
}

void MapCornerButtons::updateButtons() {
    _newSaleBar->visible = MapScreen::ENABLE_NEW_PLAYER_DEAL;
    showCornerButtons();
    repositionSaleBar();
}

void MapCornerButtons::repositionSaleBar() {
    double margin = EDGE_MARGIN;
    double cornerWidth = 0;
    for (const auto& button : {_offlineButton, _fbButton, _fbEarnButton}) {
        anchor(button, EDGE_MARGIN);
        cornerWidth = std::max(cornerWidth, button->width());
        if (button->visible)
            margin = RAISED_MARGIN;
    }
    // At the foot of the stage beside the corner's buttons: in their corner it would cover the one that shows.
    anchor(_contactUsButton, EDGE_MARGIN, EDGE_MARGIN + cornerWidth + CONTACT_GAP);
    for (const Ref<Sprite>& item : {_progressiveSaleBar, _specialSaleBar, _newSaleBar}) {
        if (item && item->visible) {
            anchor(item, margin);
            margin += item->height();
        }
    }
}

} // namespace lumbrook
