/*
 * Reacts when the device goes online or offline. The map is brought up to date either way; going
 * offline also takes the player off the treasure screens, while coming back online fetches what
 * the start could not load and sends the calls that queued up. When the daily bonus or the
 * products are missing, a whole new init call is made and its answer handed to the models;
 * otherwise only the social login and the products are looked after.
 */
#include "single/controller/startup/NetworkWatcher.h"

#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/service/ServiceCaller.h"
#include "core/ui/Panel.h"
#include "platform/net/Network.h"
#include "platform/runtime/Log.h"
#include "platform/services/Services.h"
#include "platform/services/SocialService.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/startup/InitResponse.h"
#include "single/events/MapEvent.h"
#include "single/model/CrossPromotionModel.h"
#include "single/model/HelpersModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/quests/ChestsModel.h"
#include "single/model/quests/DailyBonusModel.h"
#include "single/model/shop/DealsModel.h"
#include "single/model/shop/ProductsModel.h"
#include "single/model/social/FriendsModel.h"
#include "single/view/GameApp.h"

#include <algorithm>

namespace lumbrook {

namespace {

void updateMap() {
    Context::dispatcher().dispatch(MapEvent::UPDATE_BUTTONS);
    // While the chests still have time left they are updated and the map screen is opened again.
    if (Context::chestsModel().timeLeft() > 0) {
        Context::chestsModel().updateChests();
        changeScreen(GameApp::MAP_SCREEN);
    }
    const auto& panels = Context::popUpManager().panels();
    const auto gifts = std::ranges::find(panels, OpenPanelEvent::GIFTS_PANEL.name, &Panel::id);
    if (gifts != panels.end() && !Context::isOnline())
        Ref<Panel>(*gifts)->close();
}

void leaveTreasureScreen() {
    changeScreen(GameApp::MAP_SCREEN);
    Context::popUpManager().closeAllPanels();
    // Comes after closeAllPanels, so that the message is not swept away with the other panels.
    showOfflineError();
}

void refreshServices() {
    CallsMap& calls = Context::callsMap();
    // The service can hold a session that the game has not taken up, as after a launch without a
    // connection; the player is then logged in from its token.
    if (services().social && calls.isFacebookAuthenticated() && !Context::isFBConnected()) {
        if (const auto token = services().social->accessToken())
            calls.doLogin(token->userId, token->text);
    }
    ProductsModel& products = Context::productsModel();
    // A request still under way is left to finish instead of being doubled.
    if (!products.productsLoaded() && !products.productsPending())
        products.loadMobileProducts();
}

} // namespace

void NetworkWatcher::setUp() {
    if (services().network)
        services().network->on(Event::CHANGE, this, &NetworkWatcher::onNetworkChanged);
}

void NetworkWatcher::onNetworkChanged() {
    // Until the configuration is there, changes of the network are ignored.
    if (!Context::config())
        return;
    logDebug("GameBase.onNetworkChanged");
    const std::string screen = Context::screensManager().currentScreenName();
    if (screen == GameApp::MAP_SCREEN)
        updateMap();

    if (Context::isOnline()) {
        if (!Context::isUnidentified())
            onReconnected();
    } else if (screen == GameApp::TREASURE_HUNT_SCREEN || screen == GameApp::TREASURE_CLIMB_SCREEN) {
        leaveTreasureScreen();
    }
}

void NetworkWatcher::onReconnected() {
    // Here refreshServices has to wait for the answer and runs at the end of refresh. If the call
    // fails, nothing is changed.
    if (!Context::dailyBonusModel().loaded() || !Context::productsModel().hasProducts())
        Context::callsMap().initGame({this, &NetworkWatcher::refresh}, {});
    else
        refreshServices();
    // The queue is sent off at once, without waiting for an init call started above.
    if (Context::serviceCaller().hasCallsInQueue())
        Context::serviceCaller().executePostCalls();
}

void NetworkWatcher::refresh(const Value& answer) {
    // An answer that lacks a part is dropped whole, so the models are not left half replaced.
    if (!InitResponse::isUsable(answer))
        return;
    const Value& social = answer["fbData"];
    Context::dailyBonusModel().loadDailyBonus(answer["dailyBonus"]);
    Context::productsModel().loadProducts(answer["products"]);
    Context::friendsModel().loadGameFriends(social["appFriends"]);
    Context::friendsModel().loadInvitableFriends(social["invitableFriends"]);
    Context::helpersModel().registerMessages(social["gifts"]);
    Context::crossPromotionModel().loadCrossPromoData(answer["config"]["crossPromoEndpoint"].toText());
    Context::profileModel().loadLocks(answer["mapLock"]);
    Context::dealsModel().getProgressiveSale();
    FriendsModel::SELECT_ALL_FRIENDS_MODE = answer["config"]["selectAllFriends"].toInt();
    // Last, because it asks the products model whether products are still missing, which
    // loadProducts above may just have settled.
    refreshServices();
}

} // namespace lumbrook
