/*
 * Sells packages of coins or cash, in a frame dressed for the current sale if there is one. The
 * start object names the currency, which selects the products, the title and the sale. Rows send
 * buy requests through the shared dispatcher; the panel passes them to the store, remembers the
 * product, and closes itself once the payment shows in the balance or proves to be its own.
 * Without a connection or a ready payment service it hides and closes shortly after opening.
 */
#include "single/view/panels/shop/AddCurrencyPanel.h"

#include "core/managers/ScreensManager.h"
#include "core/managers/SoundsManager.h"
#include "core/ui/Group.h"
#include "core/utils/DisplayUtil.h"
#include "platform/tween/Tween.h"
#include "single/ads/AdOffer.h"
#include "single/ads/vo/AdTriggerVO.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/StatsController.h"
#include "single/events/ProductEvent.h"
#include "single/model/GameModel.h"
#include "single/model/ProfileModel.h"
#include "single/model/UserModel.h"
#include "single/model/shop/DealsModel.h"
#include "single/model/shop/ProductsModel.h"
#include "single/view/GameApp.h"
#include "single/view/panels/shop/CurrencyItem.h"

namespace lumbrook {

namespace {

constexpr Duration REFUSAL_DELAY = frames(5);

// Keyed by the sale's name. A pair gives a place in the layout and a texture, which lets
// heartsDecoration1 and heartsDecoration2 share one picture.
const std::map<std::string, std::vector<CommonElements::Decoration>> DECORATIONS{
    {"valentines",
     {{"heartsDecoration1", "panels/heartsDecoration"}, {"heartsDecoration2", "panels/heartsDecoration"}}},
    {"thanksgiving", {"applesDecoration", "grapesDecoration", "pumpkinDecoration"}},
    {"spring",
     {{"flowersDecoration1", "panels/flowersDecoration"},
      "flowersDecoration2",
      {"rootDecoration1", "panels/rootDecoration"},
      "rootDecoration2"}},
    {"patrick",
     {"patrickHatDecoration",
      {"shamrockDecoration1", "panels/shamrockDecoration"},
      {"shamrockDecoration2", "panels/shamrockDecoration"}}},
    {"halloween", {"halloweenHatDecoration", "halloweenPumpkinDecoration", "eyeDecoration", "spiderDecoration"}},
    {"xmas",
     {"xmasHatDecoration",
      {"iceDecoration1", "panels/iceDecoration"},
      "iceDecoration2",
      "snowDecoration",
      "giftsDecoration"}},
    {"easter", {"bunnyDecoration"}},
};

const char* panelTypeOf(bool isCoins) {
    return isCoins ? ProductsModel::COINS_PANEL_TYPE : ProductsModel::CASH_PANEL_TYPE;
}

std::string titleFor(bool isCoins, const std::string& sale) {
    // The sale's name completes the text key: "xmas" asks for "panel_addCoins_title_xmas".
    if (!sale.empty())
        return lang("panel_addCoins_title_" + sale);
    return lang(isCoins ? "panel_addCoins_title" : "panel_addCash_title");
}

/// The pictures that dress the panel for a sale theme.
std::vector<CommonElements::Decoration> getDecorations(const std::string& sale) {
    const auto found = DECORATIONS.find(sale);
    // A sale without an entry still gets the sale frame, just with no pictures on it.
    return found == DECORATIONS.end() ? std::vector<CommonElements::Decoration>{} : found->second;
}

CommonElements frameFor(const std::string& sale) {
    if (sale.empty())
        return {};
    CommonElements frame{.offsets = "offsets_" + sale,
                         .header = "saleCanopy",
                         .headerTexture = "panels/saleCanopy",
                         .closeSupport = "",
                         .closeButton = "closeButton_sale",
                         .txtTitle = "txtTitle_sale"};
    frame.decorations = getDecorations(sale);
    return frame;
}

// The label's layout place is relative to its picture: a label at (10, 5) with the picture at
// (200, 40) ends up at (210, 45).
void createBadge(const ViewBuilder& ui, const std::string& name) {
    const auto image = ui.decoration(name, name);
    const auto label = ui.label(name + ".label", lang("panel_addCoins_" + name));
    label->setPosition(label->position() + image->position());
}

} // namespace

AddCurrencyPanel::AddCurrencyPanel() : PaymentPanel(StatsController::GET_COINS_PANEL) {}

void AddCurrencyPanel::createChildren() {
    subscribe();
    // The balance to beat: onCheckUserBalance() compares the coins with this amount to see whether
    // a payment has arrived.
    _currentAmount = Context::userModel().coins();
    const std::string currency = initObj.get<std::string>();
    const bool isCoins = currency == UserModel::COINS_CURRENCY;
    const std::string sale = Context::productsModel().getSale(panelTypeOf(isCoins));
    const CommonElements frame = frameFor(sale);
    const auto ui = createCommonChildren("AddCurrencyPanel", titleFor(isCoins, sale), frame);
    closeButton->name = "closeButton";
    createBadge(ui, "goodValue");
    createBadge(ui, "bestValue");
    createRows(ui, currency, sale);
    // The decorations were made with the frame, before the rows. Adding them again moves them in
    // front of the rows.
    for (const CommonElements::Decoration& decoration : frame.decorations)
        addChild(decorations[decoration.layout]);
    announceContentReady();

    // The store is asked only now, so that its answer finds the rows built. A refused panel stops
    // here, before the pause, the ad offer and the report of its opening.
    if (!checkStore())
        return;
    Context::gameModel().pauseGame();
    // Handed over for both of the offer's callbacks, so either one gives the player the close
    // button back.
    const Action allowClosing{this, [this] { closeButton->setEnabled(true); }};
    AdOffer{AdTriggerVO::ADD_GEMS, AdOffer::awardLabel(AdTriggerVO::ADD_GEMS, UserModel::COINS_CURRENCY), allowClosing,
            allowClosing}
        .addTo(ui);
    reportOpening();
}

void AddCurrencyPanel::subscribe() {
    EventDispatcher& dispatcher = Context::dispatcher();
    dispatcher.on(ProductEvent::PRODUCTS_LOADED, this, &AddCurrencyPanel::onProductsLoaded);
    dispatcher.on(ProductEvent::REQUEST_PRODUCT_BUY, this, &AddCurrencyPanel::onBuy);
    dispatcher.on(ProductEvent::PAYMENT_SUCCESS, this, &AddCurrencyPanel::onPaymentSuccess);
    dispatcher.on(ProductEvent::PAYMENT_FAILED, this, &AddCurrencyPanel::onPaymentFailed);
}

void AddCurrencyPanel::createRows(const ViewBuilder& ui, const std::string& currency, const std::string& sale) {
    const bool isCoins = currency == UserModel::COINS_CURRENCY;
    const auto list = ui.place("packages", make<Group>(Group::VERTICAL_LAYOUT, ui.number("packages.gap")));
    // The smallest package is not sold on iOS.
    const bool skipsFirst = DisplayUtil::getPlatform() == DisplayUtil::IOS_SYSTEM;
    const ProductsModel::Products products = Context::productsModel().getProductsByType(panelTypeOf(isCoins));
    // A row keeps its index in the full product list even when the first is skipped: five products
    // on iOS give rows 1 to 4, not 0 to 3.
    for (int index = skipsFirst ? 1 : 0; index < std::ssize(products); ++index)
        _rows.push_back(list->add<CurrencyItem>(index, products[index], currency, sale));

    const auto withBonus = std::ranges::find_if(_rows, [](const auto& row) { return row->bonusTab != nullptr; });
    // A tab that sticks out above its row has a negative y, which is taken off the gap: 20 with a
    // tab at -12 becomes 8. A tab at 0 or lower down changes nothing, and the flag keeps the gap
    // from shrinking twice.
    if (withBonus != _rows.end() && !std::exchange(_gapAdjusted, true))
        list->setVerticalGap(list->verticalGap() + std::min(0.0, (*withBonus)->bonusTab->y));
}

bool AddCurrencyPanel::checkStore() {
    ProductsModel& products = Context::productsModel();
    if (Context::isOnline() && products.paymentsServiceReady()) {
        products.loadMobileProducts();
        return true;
    }
    visible = false;
    if (requireOnline())
        showServerError("alert_serverError_paymentsService");
    // The closing is put off by a few frames, so createChildren() can return before the panel goes
    // away.
    delayedCall(REFUSAL_DELAY, closeAction());
    return false;
}

void AddCurrencyPanel::onProductsLoaded() {
    for (const Ref<CurrencyItem>& row : _rows)
        row->updateActive();
}

// If "b" is tapped after "a" and buy() refuses it, the name goes back to "a", so a late success
// for "a" is still known as the panel's own.
void AddCurrencyPanel::onBuy(const ProductEvent& event) {
    // Named before the store hears of it; an offline tap leaves the last one as it was.
    std::string previous = std::exchange(_purchasedProduct, event.productId);
    if (!buy(event.productId))
        _purchasedProduct = std::move(previous);
}

void AddCurrencyPanel::setWaiting(bool isWaiting) {
    PaymentPanel::setWaiting(isWaiting);
    // Every row's buy button is off while a payment runs, which keeps a second purchase from
    // starting.
    for (const Ref<CurrencyItem>& row : _rows)
        row->buyEnabled(!isWaiting);
}

void AddCurrencyPanel::onPaymentSuccess(const ProductEvent& event) {
    onCheckUserBalance(event);
    report(funnel.PURCHASE_SUCCESS);
}

// A cash package, or extra moves paid for from the new coins before this panel heard of them, leave the balance
// where it was: the panel's own verified purchase closes it all the same, so that the player is not held in it.
void AddCurrencyPanel::onCheckUserBalance(const ProductEvent& event) {
    // The waiting ends for any payment event, even one that leaves the panel open.
    setWaiting(false);
    // An event without a product id never counts as the panel's own, even if nothing has been
    // bought here yet.
    const bool isOwn = !event.productId.empty() && event.productId == _purchasedProduct;
    // Opened at 100 coins, the panel stays for another product's event at 100, closes at 150, and
    // closes at 100 for its own product.
    if (Context::userModel().coins() <= _currentAmount && !isOwn)
        return;
    // The listeners go first, so that a further payment event cannot run the closing a second
    // time.
    Context::dispatcher().off(this);
    Context::soundsManager().playSound("spendCoins");
    triggerDealPanel();
    Context::dealsModel().getProgressiveSale();
    close();
}

void AddCurrencyPanel::triggerDealPanel() const {
    const Ref<ProductVO> deal = Context::productsModel().getDealByTrigger(_purchasedProduct);
    // A product that triggers no deal gives null here, and no special sale is enabled.
    if (ProductsModel::DEAL_ENABLED && deal)
        Context::profileModel().enableSpecialSale(deal->id);
}

void AddCurrencyPanel::close(Action onClose) {
    report(funnel.CLOSE);
    // Only a level is resumed; on other screens the game is left as it is.
    if (Context::screensManager().currentScreenName() == GameApp::GAME_SCREEN)
        Context::gameModel().resumeGame();
    Panel::close(std::move(onClose));
}

} // namespace lumbrook
