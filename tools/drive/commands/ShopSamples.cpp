/*
 * Prepares the shop's pop-ups for `show` and reports the purchases and timers under the `shop`
 * key. Some samples only pick a currency or a product. Others change the game first: they set a
 * sale, use up the lives, load a deal into the profile or start a sale on the server. Nothing here
 * undoes those changes, so they are still there for the commands that follow.
 */
#include "core/managers/AssetsManager.h"
#include "drive/Driver.h"
#include "drive/commands/Samples.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/model/HelpersModel.h"
#include "single/model/LivesModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/UserModel.h"
#include "single/model/shop/DealsModel.h"
#include "single/model/shop/ProductsModel.h"
#include "single/model/vos/ConfirmBuyData.h"
#include "single/model/vos/LevelStartData.h"
#include "standin/sandbox/SandboxHost.h"

namespace lumbrook::drive {

namespace {

// One hour, two minutes and five seconds.
constexpr int SALE_SECONDS = 3725;
constexpr int ANSWER_FRAMES = 5;

Sample coinShop(const std::string& theme) {
    // The theme "xmas" gives "addCurrencyPanel:xmas". The function captures the theme by copy,
    // because it runs after `coinShop` has returned.
    return {theme.empty() ? "addCurrencyPanel" : "addCurrencyPanel:" + theme, [theme](Driver& driver) {
                Context::productsModel().setSale(ProductsModel::COINS_PANEL_TYPE, theme);
                AssetsManager& assets = Context::assetsManager();
                assets.loadAssets(AssetsMap::getSaleAssets());
                // Gives the sale's assets up to a second's worth of frames to load before the
                // panel is opened.
                driver.stepUntil([&] { return !assets.isLoading(); }, FRAMES_PER_SECOND);
                return InitObj(UserModel::COINS_CURRENCY);
            }};
}

const Sample COIN_SHOPS[] = {coinShop(""),        coinShop("valentines"),  coinShop("thanksgiving"), coinShop("spring"),
                             coinShop("general"), coinShop("patrick"),     coinShop("halloween"),    coinShop("xmas"),
                             coinShop("easter"),  coinShop("newBuyerDeal")};
const Sample CASH_SHOP("addCurrencyPanel:cash", [](Driver&) { return InitObj(UserModel::CASH_CURRENCY); });
const Sample NO_COINS("noCurrencyAlert", [](Driver&) { return InitObj(UserModel::COINS_CURRENCY); });
const Sample NO_CASH("noCurrencyAlert:cash", [](Driver&) { return InitObj(UserModel::CASH_CURRENCY); });
const Sample BOOSTER("confirmBuyPanel", [](Driver&) { return ConfirmBuyData{HelpersModel::RAINBOW}; });

LevelStartData loseAllLives(Driver&) {
    const int levelNo = Context::userModel().nextLevel();
    // Takes one life for each slot, which is enough to empty a full set.
    for (int life = 0; life < Context::livesModel().lifeSlots(); ++life)
        Context::livesModel().removeLife(levelNo);
    return {levelNo};
}

const Sample NO_LIVES("noLivesAlert", loseAllLives);
const Sample REFILL("addLivesPanel:empty", loseAllLives);

const Sample DEAL("dealsPanel", [](Driver&) {
    // The countdown takes its id from the product list and reaches the game through the profile,
    // so the deal has to be among the products already.
    const auto deal = Context::productsModel().getFirstProduct(ProductsModel::DEALS_PANEL_TYPE);
    const SaleCountdown countdown{deal->id, SALE_SECONDS};
    Context::profileModel().loadProfile(Value::object({{"specialSale", toValue(countdown)}}));
    return InitObj();
});

// Started on the server, whose next answer would otherwise end it.
const Sample PROGRESSIVE("progressivePanelsPanel", [](Driver& driver) {
    // The first call starts the sale and the second asks for it. Each gets a few frames for its
    // answer, so that the panel opens only after both.
    DealsModel& deals = Context::dealsModel();
    deals.notifyProgressiveSaleShow(deals.progressiveSaleId());
    driver.step(ANSWER_FRAMES);
    deals.getProgressiveSale();
    driver.step(ANSWER_FRAMES);
    return InitObj();
});

// Orders come from what the sandbox remembers and the rest from the game. With three orders of
// which one is finished, `unfinished` is 2.
const StateKey SHOP("shop", [](Driver& driver) {
    if (!Context::hasInstance())
        return Value();
    const Value::List& orders = driver.launch().sandbox().recall("storeOrders").items();
    const ProfileModel& profile = Context::profileModel();
    return Value::object({
        {"isBuyer", SetupMap::IS_BUYER},
        {"cash", Context::userModel().cash()},
        {"unlimitedLives", Context::livesModel().hasUnlimitedLives()},
        {"vip", profile.vipCooldown},
        {"deal", profile.getSaleCooldown()},
        {"progressiveSale", profile.getProgressiveSaleCooldown()},
        {"unfinished", std::ranges::count_if(orders, [](const Value& order) { return !order["isFinished"]; })},
    });
});

} // namespace

} // namespace lumbrook::drive
