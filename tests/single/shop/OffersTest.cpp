/*
 * Checks the catalogue that prices and sorts the packages, and the panels that sell them: coins,
 * lives, boosters, timed sales and the VIP lounge. A panel asks for a purchase, locks its buttons
 * and waits for a ProductEvent that tells of success or failure. Many cases choose "ask", which
 * leaves the store's question open, and dispatch the ending themselves, so they decide whose
 * purchase it names. The rest of a case looks at the buttons, at the balance through gained(), and
 * at the funnel events counted among the HTTP requests.
 */
#include "ShopTest.h"

#include "core/managers/LangManager.h"
#include "core/ui/Button.h"
#include "core/ui/ViewBuilder.h"
#include "platform/display/Image.h"
#include "platform/services/BillingService.h"
#include "single/events/UserEvent.h"
#include "single/model/HelpersModel.h"
#include "single/model/LivesModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/shop/DealsModel.h"
#include "single/model/vos/ConfirmBuyData.h"
#include "single/view/panels/settings/LocalesPanel.h"
#include "single/view/panels/shop/AddCurrencyPanel.h"
#include "single/view/panels/shop/CurrencyItem.h"
#include "single/view/panels/shop/MysteryBox.h"

#include <functional>
#include <regex>

namespace lumbrook {
namespace {

TEST_F(ShopTest, TheCatalogueDerivesPricesAndIsKeptOnceTheStoreHasListedIt) {
    const Value catalogue = json::parse(R"({
        "coinsPanel": {"sale": "xmas", "packages": [
            {"id": 1, "price": "$4.99", "priceCut": 50.7, "award": {"coins": 700}},
            {"id": 2, "price": "4,99 €"}, {"id": 3}]},
        "dealsPanel": {"packages": [
            {"id": 4, "price": "$1", "defaultPrice": "$9", "award": {"coins": 1000, "trigger": 1}},
            {"id": 5, "price": "$1", "priceCut": 50, "award": {"coins": 1000, "trigger": 77}},
            {"id": 6, "price": "$1", "award": {"coins": 1000}}]}})");
    shop().loadProducts(catalogue);
    // The catalogue of the start has been listed, so the new one is ignored and no sale appears. A
    // failed list opens the way for it, and the same call then takes effect.
    EXPECT_EQ(shop().getSale("coinsPanel"), "");

    services().billing->dispatch(BillingEvent::PRODUCTS_FAILED);
    shop().loadProducts(catalogue);
    EXPECT_EQ(shop().getSale("coinsPanel"), "xmas");
    // The old price is the price raised by the cut, with the cut's fraction dropped: 4.99 * 1.5 =
    // 7.485, where 50.7 percent would give about 7.52. Without a cut the price is repeated, its
    // comma turned into a point and its sign left behind the number.
    EXPECT_EQ(shop().getProductById("1")->cutOffPriceDisplay(), "$7.485");
    EXPECT_EQ(shop().getProductById("2")->cutOffPriceDisplay(), "4.99€");
    // An entry without a price is left out, which is why two of the three coin packages remain.
    EXPECT_EQ(shop().getProductById("3"), nullptr);
    EXPECT_EQ(shop().coinsProducts(), shop().getProductsByType(ProductsModel::COINS_PANEL_TYPE));
    EXPECT_EQ(shop().coinsProducts().size(), 2U);
    EXPECT_TRUE(shop().cashProducts().empty() && shop().livesProducts().empty());
    EXPECT_TRUE(shop().specialOfferProducts().empty());
    // A given `defaultPrice` is shown as it stands, with no calculation.
    EXPECT_EQ(shop().getDealByTrigger("1")->cutOffPriceDisplay(), "$9");
    EXPECT_EQ(shop().getDealByTrigger(""), nullptr) << "nothing bought starts no deal";
    // The award before the deal comes from the package named by `trigger`, here package 1 with 700
    // coins. Package 77 does not exist, so deal 5 falls back on its cut of 50, which turns 1000
    // into 2000. Deal 6 has neither and gets 0.
    EXPECT_EQ(shop().getProductById("4")->originalAward, 700);
    EXPECT_EQ(shop().getProductById("5")->originalAward, 2000);
    EXPECT_EQ(shop().getProductById("6")->originalAward, 0);
}

TEST_F(ShopTest, TheMarketingHooksDoNothing) {
    const std::size_t requests = http->requests.size();
    const std::vector<Ref<ProductVO>> products = shop().products();
    const std::vector<std::string> panels = openPanels();
    for (const char* event : {"attemptLevel", "startLevel13", "levelWon13", "tutorial11"})
        shop().trackEvent(event, Value::object({{"level", 13}}));
    // With no products a null is passed, and the hook has to bear that too.
    shop().trackPurchase(products.empty() ? nullptr : products.front(), json::parse(R"({"status": 800})"));
    EXPECT_EQ(http->requests.size(), requests);
    EXPECT_EQ(gained(), 0);
    EXPECT_EQ(shop().products(), products);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(openPanels(), panels);
}

TEST(ProductVO, KeepsTheServersPriceWhenTheStoreGivesItsOwn) {
    struct Case {
        const char* storePrice;
        const char* currencyCode;
        bool isCurrencyBeforePrice;
    };
    // Known signs become three-letter codes, while other text is kept as it was found: the
    // ordinary space beside "CHF" goes, but the no-break space stays part of the "kr" code. A bare
    // number gives an empty code that counts as standing before the price.
    const Case cases[] = {{"$2.99", "USD", true},  {"2,99 €", "EUR", false},  {"£1", "GBP", true},
                          {"300 ¥", "JPY", false}, {"CHF 3.50", "CHF", true}, {"3.50\u00a0kr", "\u00a0kr", false},
                          {"3", "", true}};
    for (const Case& c : cases) {
        ProductVO product(json::parse(R"({"id": 7, "platformId": "coins.s", "iOSId": "i7", "androidId": "a7",
            "amazonId": "z7", "fb": true, "tag": "best", "specialSale": "x", "price": "4,99 €"})"),
                          ProductsModel::COINS_PANEL_TYPE);
        product.updatePrice(json::parse(fmt::format(R"("{}")", c.storePrice)).toText());
        EXPECT_EQ(product.currencyCode, c.currencyCode) << c.storePrice;
        EXPECT_EQ(product.isCurrencyBeforePrice, c.isCurrencyBeforePrice) << c.storePrice;
        // The original price and sign still come from "4,99 €", whatever the store's price has put
        // into the current ones.
        EXPECT_EQ(product.originalPrice, 4.99) << c.storePrice;
        EXPECT_EQ(product.originalCurrency, "€") << c.storePrice;
        EXPECT_EQ(std::tie(product.iOSId, product.androidId, product.amazonId, product.tag, product.specialSale),
                  std::tie("i7", "a7", "z7", "best", "x"));
        EXPECT_TRUE(product.fbEnabled);
    }
    // No price leaves the two original fields without a value, which a caller can tell from a
    // price of 0.
    const ProductVO unpriced(json::parse(R"({"id": 8, "skuDetails": "sku", "campaignId": "spring"})"),
                             ProductVO::SPECIAL_SALE_TYPE);
    EXPECT_EQ(unpriced.originalPrice, std::nullopt);
    EXPECT_EQ(unpriced.originalCurrency, std::nullopt);
    EXPECT_FALSE(unpriced.fbEnabled);
    EXPECT_EQ(unpriced.skuDetails, "") << "never filled";
    EXPECT_EQ(unpriced.campaignId, std::nullopt) << "never filled";
}

// The sale needs a player with at most 90 coins and at least 4 failures on the current level, the
// switch turned on and no other sale running. Each condition is broken alone, with the others met,
// so a failing check points to its cause. The 9 failures on level 12 must not count.
TEST_F(ShopTest, TheProgressiveSaleStartsForAPlayerWhoIsStuckAndPoorAndThenRests) {
    DealsModel& deals = Context::dealsModel();
    UserVO& user = *Context::userModel().user();
    user.coins = 90;
    user.levelFails.set(12, 9); // Won since.
    user.levelFails.set(13, 3);
    EXPECT_FALSE(deals.areConditionsMet());
    user.levelFails.set(13, 4);
    EXPECT_TRUE(deals.areConditionsMet());
    DealsModel::PROGRESSIVE_SALE_ENABLED = false;
    EXPECT_FALSE(deals.areConditionsMet());
    DealsModel::PROGRESSIVE_SALE_ENABLED = true;
    user.coins = 91;
    EXPECT_FALSE(deals.areConditionsMet());
    user.coins = 0;
    shop().setSale("coinsPanel", "general");
    EXPECT_FALSE(deals.areConditionsMet());
    shop().setSale("coinsPanel", "");

    Context::dispatcher().dispatch(ProductEvent::PROGRESSIVE_SALE_ENABLE);
    settle();
    EXPECT_EQ(count("progressivePanelsPanel"), 1);
    // 10800 seconds are three hours; the margin of 2 allows for the time that passes while the
    // game settles.
    EXPECT_NEAR(onServer()["progressiveSale"]["progressiveSaleCooldown"].toInt(), 10800, 2);

    // One second past the cooldown, given in milliseconds. The player is still poor and stuck, so
    // the refusal below shows the rest after a sale and not a changed player.
    runtime().clock().skip(10801 * 1000);
    deals.getProgressiveSale();
    settle();
    EXPECT_EQ(count("progressivePanelsPanel"), 0);
    EXPECT_FALSE(deals.areConditionsMet());
}

// The sale has one second left when the purchase starts, and its panel is gone before the store
// answers. The payment that arrives afterwards must still hand out the goods and be counted, so
// the delivery cannot depend on the panel.
TEST_F(ShopTest, ASaleThatRunsOutDuringItsPurchaseStillDeliversIt) {
    Context::dealsModel().loadProgressiveSaleData(
        json::parse(R"({"statusFlag": true, "saleId": 41, "progressiveSaleCooldown": 1})"));
    choose("purchase", "ask");
    const auto panel = open(OpenPanelEvent::PROGRESSIVE_SALE_PANEL);
    button(panel, "buyButton")->action();
    ASSERT_TRUE(stepUntil([&] { return panel->isDisposed(); }));

    Context::dispatcher().dispatch(ProductEvent::PAYMENT_SUCCESS, {.productId = "41"});
    settle();
    EXPECT_EQ(Context::helpersModel().getHelper("rainbow")->amount, 3);
    EXPECT_EQ(http->count("vip_sale_payment_succesful"), 1);
    EXPECT_EQ(http->count("vip_sale_panel_close"), 1);
}

TEST_F(ShopTest, AnOfferWaitsForItsOwnPurchaseWhateverIsAnnouncedOfOthers) {
    choose("purchase", "ask");
    const auto enabled = [](const Ref<Panel>& panel) {
        return std::vector({button(panel, "buyButton")->isEnabled(), button(panel, "closeButton")->isEnabled()});
    };
    // A success and a failure of other products. A panel that took either for its own would unlock
    // its buttons or count a cancelled purchase.
    const auto hearOthers = [] {
        Context::dispatcher().dispatch(ProductEvent::PAYMENT_SUCCESS, {.productId = "3"});
        Context::dispatcher().dispatch(ProductEvent::PAYMENT_FAILED, {.productId = "4"});
    };

    Context::profileModel().enableSpecialSale("31");
    const auto deal = Context::popUpManager().panels().back();
    button(deal, "buyButton")->action();
    hearOthers();
    EXPECT_EQ(enabled(deal), std::vector({false, false}));
    EXPECT_EQ(http->count("exclusive_offer_fb_panel_cancelled"), 0);
    Context::dispatcher().dispatch(ProductEvent::PAYMENT_SUCCESS, {.productId = "31"});
    // The buttons come back at once with the panel's own success, while the panel itself takes
    // some steps more to go.
    EXPECT_EQ(enabled(deal), std::vector({true, true}));
    ASSERT_TRUE(stepUntil([&] { return deal->isDisposed(); }));
    EXPECT_EQ(http->count("exclusive_offer_payment_succesful"), 1);

    const auto lounge = open(OpenPanelEvent::VIP_LOUNGE_PANEL);
    settle();
    button(lounge, "buyButton")->action();
    hearOthers();
    EXPECT_EQ(enabled(lounge), std::vector({false, false}));
    // A failure that names no product is taken by the waiting panel as its own; otherwise its
    // buttons would stay locked.
    Context::dispatcher().dispatch(ProductEvent::PAYMENT_FAILED);
    EXPECT_EQ(enabled(lounge), std::vector({true, true}));
    settle();
    EXPECT_EQ(http->count("vip_lounge_fb_panel_cancelled"), 1);
}

TEST_F(ShopTest, ADealWithoutItsProductCannotBeBought) {
    Context::profileModel().enableSpecialSale("999");
    const auto unknown = Context::popUpManager().panels().back();
    // A failed payment normally unlocks the button, as for the lounge. With no product behind the
    // deal it has to stay disabled even then.
    Context::dispatcher().dispatch(ProductEvent::PAYMENT_FAILED);
    EXPECT_FALSE(button(unknown, "buyButton")->isEnabled());
}

TEST_F(ShopTest, ADealThatComesBackWithTheProfileStacksItsButtonUnderTheOthers) {
    // As after a login on the map, whose game data ends with the news that the player is loaded.
    Context::profileModel().loadProfile(json::parse(R"({"specialSale": {"saleId": "31", "cooldown": 600}})"));
    Context::dispatcher().dispatch(UserEvent::USER_LOADED);
    runtime().step(2 * FRAMES_PER_SECOND);
    ASSERT_TRUE(find("specialSaleButton")->parent()->visible);

    // Both bounds are taken in the same outer space, since the buttons may have different parents.
    // The right edges agree within 1, and the new sale's button ends where the special one begins
    // or above it.
    const Rectangle special = find("specialSaleButton")->boundsIn(nullptr);
    const Rectangle offer = find("newSaleButton")->boundsIn(nullptr);
    EXPECT_NEAR(special.right(), offer.right(), 1);
    EXPECT_LE(offer.bottom(), special.top());
}

/// How far right of its centre a sale's hat reaches with its brim and shadow.
constexpr double HAT_REACH = 80;

TEST_F(ShopTest, ASalesHatLeavesTheTitleClearInEveryLanguage) {
    for (const std::string sale : {"patrick", "halloween", "xmas"}) {
        SCOPED_TRACE(sale);
        shop().setSale("coinsPanel", sale);
        const auto panel = open(OpenPanelEvent::ADD_CURRENCY_PANEL, "coins");
        const Ref<DisplayObject> hat = find(sale + "HatDecoration", *panel);
        const auto title = as<TextField>(find("txtTitle_sale", *panel));
        ASSERT_TRUE(hat && title);
        for (const char* locale : LocalesPanel::SUPPORTED_LOCALES) {
            // Fetches the title in a given language without changing the player's own, so one open
            // panel serves for the whole list of locales.
            title->setText(Context::langManager().getLangForced("panel_addCoins_title_" + sale, locale));
            // The bounds of the text are relative to its field, so they are moved by the field's
            // place on the panel before they are compared with the hat. Going by the words and not
            // by the field leaves its empty margin out.
            const Rectangle words = title->textBounds().translated(title->boundsIn(panel.get()).position());
            EXPECT_LE(hat->boundsIn(panel.get()).center().x + HAT_REACH, words.x) << locale << ": " << title->text();
        }
        Context::popUpManager().closeAllPanels();
        settle();
    }
}

// The shop writes its amounts and prices in coins as plain numbers in every language, and the balance on the booster
// confirmation grouped as the player's language groups digits.
TEST_F(ShopTest, TheShopsAmountsArePlainNumbersAndTheBalanceIsGroupedInThePlayersLanguage) {
    Context::langManager().setLocale("de");
    // alterCoins() takes a difference, so the present balance is subtracted to land on exactly
    // 12345.
    Context::userModel().alterCoins(12345 - Context::userModel().coins());
    struct Case {
        OpenPanelEvent::Type panelId;
        InitObj initObj;
        const char* field;
        const char* pattern;
    };
    // The coin shop's pattern asks for at least four digits in a row, since a smaller amount would
    // look the same with grouping and prove nothing.
    const Case cases[] = {{OpenPanelEvent::ADD_CURRENCY_PANEL, std::string("coins"), "txtCurrency", "[0-9]{4,}"},
                          {OpenPanelEvent::CONFIRM_BUY_PANEL, ConfirmBuyData{"rocket"}, "txtCost", "[0-9]+"},
                          {OpenPanelEvent::CONFIRM_BUY_PANEL, ConfirmBuyData{"rocket"}, "txtBalance", "12\\.345"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const auto panel = open(c.panelId, c.initObj);
        std::vector<std::string> texts;
        // Several fields share a name and lie at different depths, so the whole tree is searched.
        // The lambda calls itself, which it can do through the std::function it is stored in.
        const std::function<void(const Sprite&)> gather = [&](const Sprite& sprite) {
            for (const auto& child : sprite.children()) {
                if (const auto field = as<TextField>(child); field && field->name == c.field)
                    texts.push_back(field->text());
                if (const auto inner = as<Sprite>(child))
                    gather(*inner);
            }
        };
        gather(*panel);
        ASSERT_FALSE(texts.empty());
        const std::regex digits("[0-9]+");
        EXPECT_TRUE(std::ranges::any_of(
            texts, [&](const auto& text) { return std::regex_match(text, std::regex(c.pattern)); }));
        // For the amounts and prices one match is not enough: every field of that name has to be
        // plain digits. The balance is exempt because its point is what is wanted.
        if (std::string_view(c.field) != "txtBalance") {
            for (const std::string& text : texts)
                EXPECT_TRUE(std::regex_match(text, digits)) << text;
        }
        Context::popUpManager().closeAllPanels();
        settle();
    }
    Context::profileModel().enableSpecialSale("31");
    const auto deal = Context::popUpManager().panels().back();
    EXPECT_EQ(as<TextField>(deal->childByName("txtCurrency"))->text(), "1000");
}

// The booster confirmation shows a coin only beside the balance: the price stands alone.
TEST_F(ShopTest, TheBoosterConfirmationShowsItsOneCoinBesideTheBalance) {
    const auto panel = open(OpenPanelEvent::CONFIRM_BUY_PANEL, ConfirmBuyData{"rocket"});
    const Ref<Texture> coin = ViewBuilder::texture("bars/coin");
    ASSERT_TRUE(coin);
    std::vector<std::string> coins;
    const std::function<void(const Sprite&)> gather = [&](const Sprite& sprite) {
        for (const auto& child : sprite.children()) {
            // Images count by their texture and not by name, so a coin added under another name
            // would be found as well.
            if (const auto image = as<Image>(child); image && image->texture() == coin)
                coins.push_back(image->name);
            if (const auto inner = as<Sprite>(child))
                gather(*inner);
        }
    };
    gather(*panel);
    EXPECT_THAT(coins, testing::ElementsAre("currencyBalanceSymbol"));
}

TEST_F(ShopTest, TheCoinShopJudgesSuccessByTheProductAndNotByTheBalance) {
    // Empties the purse at every success, so that the balance cannot have grown and just the
    // product can tell the panel that its purchase went through.
    Context::dispatcher().on(ProductEvent::PAYMENT_SUCCESS, listener.get(),
                             [] { Context::userModel().alterCoins(-Context::userModel().coins()); });
    const auto panel = open(OpenPanelEvent::ADD_CURRENCY_PANEL, "coins");
    // Package 6 was not asked for from this panel, so it stays open.
    Context::dispatcher().dispatch(ProductEvent::PAYMENT_SUCCESS, {.productId = "6"});
    EXPECT_FALSE(panel->isClosing());

    Context::dispatcher().dispatch(ProductEvent::REQUEST_PRODUCT_BUY, {.productId = "1"});
    EXPECT_FALSE(button(panel, "closeButton")->isEnabled());
    settle();
    EXPECT_TRUE(panel->isClosing());
}

// Without a request of its own, the panel goes by the balance: the first success finds it
// unchanged and leaves the panel open, and one coin more makes the second close it. Both are
// counted as payments, hence the 2 at the end.
TEST_F(ShopTest, TheCoinShopClosesOnceTheCoinsHaveGrownWhateverWasBought) {
    // Of no package the catalogue knows, so that it grants nothing.
    const auto panel = open(OpenPanelEvent::ADD_CURRENCY_PANEL, "coins");
    Context::dispatcher().dispatch(ProductEvent::PAYMENT_SUCCESS, {.productId = "999"});
    EXPECT_FALSE(panel->isClosing());

    Context::userModel().alterCoins(1);
    Context::dispatcher().dispatch(ProductEvent::PAYMENT_SUCCESS, {.productId = "999"});
    EXPECT_TRUE(panel->isClosing());
    settle();
    EXPECT_EQ(http->count("get_coins_payment_succesful"), 2);
}

// Unlike the deal and the lounge, these two panels do not compare the product of a failure: 999
// unlocks them although they asked for something else. They stay open, so the player can try
// again, and count one cancelled purchase.
TEST_F(ShopTest, TheNewPlayerSaleAndTheCoinShopTakeAnyFailureForTheirOwn) {
    struct Case {
        OpenPanelEvent::Type panelId;
        InitObj initObj;
        const char* funnel;
    };
    const Case cases[] = {{OpenPanelEvent::SALE_PANEL, {}, "bonus_offer"},
                          {OpenPanelEvent::ADD_CURRENCY_PANEL, std::string("coins"), "get_coins"}};
    choose("purchase", "ask");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.funnel);
        const auto panel = open(c.panelId, c.initObj);
        settle();
        const Ref<Button> buy = as<Button>(find("buyButton", *panel));
        ASSERT_TRUE(buy && buy->isEnabled());
        buy->action();
        EXPECT_FALSE(button(panel, "closeButton")->isEnabled());
        EXPECT_FALSE(buy->isEnabled());
        Context::dispatcher().dispatch(ProductEvent::PAYMENT_FAILED, {.productId = "999"});
        EXPECT_TRUE(button(panel, "closeButton")->isEnabled());
        EXPECT_TRUE(buy->isEnabled());
        EXPECT_FALSE(panel->isClosing());
        settle();
        EXPECT_EQ(http->count(std::string(c.funnel) + "_fb_panel_cancelled"), 1);
        Context::popUpManager().closeAllPanels();
        settle();
    }
}

class IOSShopTest : public ShopTest {
protected:
    IOSShopTest() : ShopTest("iOS") {}
};

// The smallest package is not sold on iOS: the rows start with the next one, at the top of their list, which lies
// over the two badges.
TEST_F(IOSShopTest, TheCoinShopStartsItsRowsWithTheSecondPackage) {
    const auto panel = open(OpenPanelEvent::ADD_CURRENCY_PANEL, "coins");
    EXPECT_FALSE(find("package1", *panel));
    const Ref<DisplayObject> first = find("package2", *panel);
    ASSERT_TRUE(first);
    Sprite* list = first->parent();
    EXPECT_EQ(list->children().front(), first);
    for (const char* badge : {"goodValue", "bestValue"})
        EXPECT_LT(panel->childIndex(panel->childByName(badge)), panel->childIndex(list)) << badge;
}

TEST_F(ShopTest, ARowOfTheCoinShopCanBeBoughtOnlyWhileItIsActive) {
    const Ref<ProductVO> package = shop().coinsProducts().front();
    // The row is put on the root without its panel, so nothing else changes its state; for the
    // same reason the test disposes of it itself.
    const auto row = Context::root().add<CurrencyItem>(0, package, "coins");
    const auto buy = as<Button>(row->childByName("buyButton"));
    ASSERT_TRUE(buy);
    EXPECT_EQ(row->product(), package);
    EXPECT_EQ(row->currency(), "coins");
    for (const bool isActive : {false, true}) {
        row->active(isActive);
        EXPECT_EQ(row->alpha, isActive ? 1 : 0.6);
        EXPECT_EQ(buy->isEnabled(), isActive);
        row->buyEnabled(false);
        EXPECT_FALSE(buy->isEnabled());
        row->buyEnabled(true);
        // buyEnabled() can lock an active row and unlock it again, but active() has the last word
        // on a row that is off.
        EXPECT_EQ(buy->isEnabled(), isActive) << "an inactive row is never enabled this way";
    }
    row->dispose();
}

TEST_F(ShopTest, TheCoinShopsCloseButtonComesBackAfterItsPaymentTimeout) {
    choose("purchase", "ask");
    // The timeout is in seconds, and 0 turns it off. With 2 the button is still locked after 1
    // second and back after 3; with 0 it stays locked, as the store never answers here.
    for (const double timeout : {0.0, 2.0}) {
        AddCurrencyPanel::PAYMENT_TIMEOUT = timeout;
        const auto panel = open(OpenPanelEvent::ADD_CURRENCY_PANEL, "coins");
        Context::dispatcher().dispatch(ProductEvent::REQUEST_PRODUCT_BUY, {.productId = "1"});
        runtime().step(FRAMES_PER_SECOND);
        EXPECT_FALSE(button(panel, "closeButton")->isEnabled()) << timeout;
        runtime().step(2 * FRAMES_PER_SECOND);
        EXPECT_EQ(button(panel, "closeButton")->isEnabled(), timeout != 0) << timeout;
        Context::popUpManager().closeAllPanels();
        settle();
    }
}

// The lives are used up first, so that a refill can be seen. A refill priced in cash cannot be
// paid, so nothing is given and the panel stays usable; priced in coins it fills the lives and
// takes exactly its cost.
TEST_F(ShopTest, LivesAreRefilledOnlyWhenTheChargeGoesThrough) {
    LivesModel& lives = Context::livesModel();
    while (lives.fullLives() > 0)
        lives.removeLife(1);
    const auto panel = open(OpenPanelEvent::ADD_LIVES_PANEL);
    // A reference to the model's own entry, so the currencies set below are the ones the purchase
    // reads.
    HelperVO& refill = *Context::helpersModel().getHelper(HelpersModel::LIFE_REFILL);

    refill.currency = UserModel::CASH_CURRENCY;
    button(panel, "buyButton")->action();
    EXPECT_EQ(lives.fullLives(), 0);
    EXPECT_FALSE(panel->isClosing());

    EXPECT_TRUE(button(panel, "closeButton")->isEnabled());

    refill.currency = UserModel::COINS_CURRENCY;
    button(panel, "buyButton")->action();
    EXPECT_TRUE(lives.hasMaximumLives());
    EXPECT_EQ(gained(), -refill.cost);
    EXPECT_TRUE(panel->isClosing());
    EXPECT_FALSE(button(panel, "buyButton")->isEnabled()) << "its buttons wait for it to go";
    EXPECT_FALSE(button(panel, "closeButton")->isEnabled());
}

// The booster disappears while its panel is open. The button then finds nothing to sell and has to
// close the panel, without a charge and without lives.
TEST_F(ShopTest, ARefillThatIsNoLongerSoldClosesItsPanel) {
    LivesModel& lives = Context::livesModel();
    while (lives.fullLives() > 0)
        lives.removeLife(1);
    const auto panel = open(OpenPanelEvent::ADD_LIVES_PANEL);
    // As a new list of boosters without it, after a login.
    Context::helpersModel().loadHelpers(Value::list());
    ASSERT_FALSE(Context::helpersModel().getHelper(HelpersModel::LIFE_REFILL));
    button(panel, "buyButton")->action();
    EXPECT_TRUE(panel->isClosing());
    EXPECT_EQ(lives.fullLives(), 0);
    EXPECT_EQ(gained(), 0);
}

TEST(MysteryPoolTest, WeighsByHowThePlayerFaresAndLeavesOutWhatIsOfNoUse) {
    // The three columns are for few failures, for `failedAttempts` or more, and for easy mode. A
    // weight gives its hundredfold in entries with the fraction cut off: 0.29 and 0.57 are stored
    // slightly low and give 28 and 56, and 0.009 gives none.
    const Value rule = json::parse(R"({"failedAttempts": 3, "helpers": {
        "rocket": [0.29, 0.1, 0.5], "fairy": [0.01, 0.2, 0], "extraMoves_1": [0.57, 0.05, 0.009]}})");
    // Two failures stay in the first column; three reach the second, with 10 + 20 + 5 = 35. Easy
    // mode takes the third column even at three failures, giving 50. A cage level leaves the
    // rocket out, and fireballs leave out the fairy as well. Easy mode on a cage level loses its
    // only filled weight, so the pool is empty and callers must expect that.
    const std::pair<MysteryPool, std::size_t> cases[] = {
        {{.failures = 2}, 28 + 1 + 56},  {{.failures = 3}, 35},        {{.failures = 3, .isEasyMode = true}, 50},
        {{.isCageLevel = true}, 1 + 56}, {{.hasFireballs = true}, 56}, {{.isEasyMode = true, .isCageLevel = true}, 0}};
    for (const auto& [pool, size] : cases)
        EXPECT_EQ(pool.entries(rule).size(), size);
}

} // namespace
} // namespace lumbrook
