/*
 * Starts the game in a sandbox with every prompt answered in advance, brings it to the map with no
 * panels open, and notes the coin balance there. A purchase then runs through the products model,
 * and two dispatcher listeners turn its events into texts in `outcomes`. Coin gains, on the client
 * or on the server, are measured from that one noted balance.
 */
#pragma once

#include "platform/data/Json.h"
#include "single/controller/Navigation.h"
#include "single/events/ProductEvent.h"
#include "single/model/UserModel.h"
#include "single/model/shop/ProductsModel.h"
#include "single/view/GameApp.h"
#include "standin/sandbox/SandboxHost.h"
#include "support/GameTest.h"

namespace lumbrook {

/// A player on the map, with a store that sells without asking. `outcomes` collects how the purchases end.
class ShopTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    /// `storeFault` is a choice of the sandbox store's topic "store".
    explicit ShopTest(const char* platform = "Android", const char* storeFault = "ask") {
        options.platform = platform;
        prepare(12);
        choose("store", storeFault);
        for (const char* topic : {"tracking", "notifications", "adConsent"})
            choose(topic, "allow");
        choose("purchase", "buy");
        start();
        changeScreen(GameApp::MAP_SCREEN);
        reachScreen(GameApp::MAP_SCREEN);
        settle();
        Context::popUpManager().closeAllPanels();
        // Read only after the map has settled, so coins granted during the start don't count as
        // gained.
        coinsAtStart = Context::userModel().coins();
        Context::dispatcher().on(ProductEvent::PAYMENT_SUCCESS, listener.get(),
                                 [this](const ProductEvent& event) { outcomes.push_back("paid " + event.productId); });
        // An empty failure code leaves just "failed".
        Context::dispatcher().on(ProductEvent::PAYMENT_FAILED, listener.get(), [this](const ProductEvent& event) {
            outcomes.push_back("failed" + event.failureCode);
        });
    }

    static ProductsModel& shop() { return Context::productsModel(); }
    static void settle() { runtime().step(30); }
    void choose(const std::string& topic, const std::string& choice) { launch->sandbox().preset(topic, choice); }
    int gained() const { return Context::userModel().coins() - coinsAtStart; }
    Value onServer() { return launch->server()->inspect(Context::userModel().userId()); }
    // Counted from the client's starting balance, so it equals gained() exactly when server and
    // client hold the same coins.
    int gainedOnServer() { return onServer()["userData"]["coins"].toInt() - coinsAtStart; }

    /// How the purchase ends.
    Texts buy(std::string_view packageId) {
        // Drops earlier outcomes. The result holds only what arrives within settle()'s 30 steps,
        // and is empty if nothing does.
        outcomes.clear();
        shop().purchaseProduct(packageId);
        settle();
        return outcomes;
    }

    static int count(std::string_view panelId) { return static_cast<int>(std::ranges::count(openPanels(), panelId)); }

    static Ref<Panel> open(OpenPanelEvent::Type id, InitObj initObj = {}) {
        openPanel(id, std::move(initObj));
        return Context::popUpManager().panels().back();
    }

    /// The topmost object of a name, or null.
    static Ref<DisplayObject> find(std::string_view name, const Sprite& within = Context::root()) {
        // Goes from the last child to the first and searches each child's subtree before its
        // earlier siblings: with children A and B, a match inside B wins over A itself. Hidden
        // objects are found too.
        for (auto child = within.children().rbegin(); child != within.children().rend(); ++child) {
            if ((*child)->name == name)
                return *child;
            if (const auto sprite = as<Sprite>(*child))
                if (auto found = find(name, *sprite))
                    return found;
        }
        return nullptr;
    }

    static Ref<Button> button(const Ref<Panel>& panel, std::string_view name) {
        return as<Button>(panel->childByName(name));
    }

    const Ref<Object> listener = make<Object>();
    Texts outcomes;
    int coinsAtStart = 0;
};

} // namespace lumbrook
