/*
 * Credits in-app purchases and runs the offers around them, with their state in one Shop record
 * per player. A purchase goes from verifyPayment through settle, which finds the package, checks
 * the receipt and records the order, to credit, which pays the award and closes the offer it came
 * from. The sale handlers set and clear deadlines in that record, and describe reports them at
 * init.
 */
#include "platform/data/Json.h"
#include "platform/data/Numbers.h"
#include "standin/SandboxReceipt.h"
#include "standin/server/Deadline.h"
#include "standin/server/Features.h"
#include "standin/server/Rewards.h"
#include "standin/server/features/Account.h"

namespace lumbrook::standin {

namespace {

enum TransactionStatus { VERIFIED = 800, BAD_RECEIPT = 801, UNKNOWN_PACKAGE = 802, ANOTHER_PLAYERS_ORDER = 803 };

constexpr std::int64_t HOUR = 3600;
constexpr std::int64_t DAY = 24 * HOUR;
constexpr std::int64_t VIP_SECONDS = 30 * DAY;
constexpr std::size_t LONGEST_RECEIPT = 10'000;

struct Shop {
    static constexpr const char* NAME = "shop";

    std::vector<std::string> orders; // Those that were credited.
    Deadline vip;
    std::string dealId;
    Deadline deal;
    Deadline progressiveSale;
    Deadline nextProgressiveSale; // None is offered before this.
    RECORD_FIELDS(orders, vip, dealId, deal, progressiveSale, nextProgressiveSale)
};

struct Package {
    std::string type;
    Value entry;
};

std::optional<Package> findPackage(const Player& player, const std::string& id) {
    // The key of the panel that holds the entry becomes the package's type, which credit and
    // enableSpecialSale test. Of two entries with the same id the first one met wins.
    for (const auto& [type, panel] : player.content().settings("init")["products"].members()) {
        for (const Value& entry : panel["packages"].items()) {
            if (entry["id"].toText() == id)
                return Package{type, entry};
        }
    }
    return std::nullopt;
}

// Purchases.

void grantLivesPackage(Player& player, const Value& award) {
    static const std::map<std::string, std::int64_t> PERIODS{{"hour", HOUR}, {"day", DAY}, {"week", 7 * DAY}};
    const std::string kind = award["lives"].toText();
    // A period is multiplied by the interval, or by 1 if none is given: "week" with an interval of
    // 2 grants 2 * 604,800 = 1,209,600 seconds. "slot" and "refill" ignore the interval, and any
    // other text grants nothing.
    if (const auto period = PERIODS.find(kind); period != PERIODS.end())
        grantUnlimitedLives(player, period->second * award["interval"].intOr(1));
    else if (kind == "slot")
        grantLifeSlots(player, 1);
    else if (kind == "refill")
        refillLives(player);
}

// Pays without asking whether the order was paid before, so it may run only after settle has
// recorded a new order id.
void credit(Player& player, const Package& package) {
    const Value& award = package.entry["award"];
    grantRewards(player, award);
    alterCash(player, award["cash"].toInt());
    grantLivesPackage(player, award);
    player.state<Account>().isBuyer = true;

    Shop& shop = player.state<Shop>();
    // Buying from a sale ends it, as an empty deadline counts as over. nextProgressiveSale is left
    // alone, so progressiveSaleTerms does not offer that sale again before its wait is up.
    if (package.type == "vipLoungePanel")
        shop.vip = Deadline::after(player.now(), VIP_SECONDS);
    else if (package.type == "progressivePanel")
        shop.progressiveSale = {};
    else if (package.entry["id"].toText() == shop.dealId)
        shop.deal = {};
}

/// Android sends the signature beside the receipt, iOS inside it.
bool isGenuine(const Params& params, const Package& package) {
    const Value receipt = json::tryParse(params.text("receipt", LONGEST_RECEIPT));
    // The product comes from the package found, not from the request, so that a receipt for one
    // product does not pay for another.
    const std::string productId = package.entry["platformId"].toText();
    const std::string orderId = params.text("orderId");
    return receipt["productId"].toText() == productId && receipt["orderId"].toText() == orderId &&
           params["signature"].textOr(receipt["signature"].toText()) == sandboxSignature(productId, orderId);
}

TransactionStatus settle(Player& player, const Params& params) {
    const std::optional<Package> package = findPackage(player, params.text("packageId"));
    if (!package)
        return UNKNOWN_PACKAGE;
    if (!isGenuine(params, *package))
        return BAD_RECEIPT;

    const std::string orderId = params.text("orderId");
    std::vector<std::string>& orders = player.state<Shop>().orders;
    // An order that this player was already credited for is answered with VERIFIED again, but
    // without a second award. The test comes before the claim, so that a repeat does not depend on
    // what a second claim of the same order would say.
    if (std::ranges::count(orders, orderId) > 0)
        return VERIFIED;
    if (!player.claim("order " + orderId))
        return ANOTHER_PLAYERS_ORDER;
    orders.push_back(orderId);
    credit(player, *package);
    return VERIFIED;
}

Value verifyPayment(Player& player, const Params& params) {
    return Value::object({{"transactionStatus", static_cast<int>(settle(player, params))},
                          {"orderId", params["orderId"]},
                          {"packageId", params["packageId"]}});
}

// Sales.

void enableSpecialSale(Player& player, const Params& params) {
    const std::string saleId = std::to_string(params.whole("saleId"));
    if (const auto package = findPackage(player, saleId); !package || package->type != "dealsPanel")
        throw Refusal("no such deal");
    // While a deal is on, a further call changes neither its id nor its end, so showing it again
    // does not restart the clock.
    if (Shop& shop = player.state<Shop>(); shop.deal.isOver(player.now())) {
        shop.dealId = saleId;
        shop.deal = Deadline::after(player.now(), player.content().config("SPECIAL_SALE_COOLDOWN").toInt());
    }
}

void disableSpecialSale(Player& player, const Params& params) {
    if (Shop& shop = player.state<Shop>(); shop.dealId == std::to_string(params.whole("saleId")))
        shop.deal = {};
}

Value progressiveSaleTerms(Player& player) {
    const Shop& shop = player.state<Shop>();
    const int secondsLeft = shop.progressiveSale.secondsLeft(player.now());
    Value terms = player.content().settings("progressiveSale")["terms"];
    // The sale is on offer if the game data allows it and it is either running or due. With 0
    // seconds left and the next sale 600 seconds away, the flag is false.
    terms.set("statusFlag", terms["statusFlag"] && (secondsLeft > 0 || shop.nextProgressiveSale.isOver(player.now())));
    terms.set("progressiveSaleCooldown", secondsLeft);
    return terms;
}

Value showProgressiveSale(Player& player) {
    const Value& settings = player.content().settings("progressiveSale");
    Shop& shop = player.state<Shop>();
    if (shop.progressiveSale.isOver(player.now())) {
        shop.progressiveSale = Deadline::after(player.now(), settings["terms"]["defaultClientCooldown"].toInt());
        // Both deadlines count from the start of the sale. With a cooldown of 3,600 seconds and
        // 86,400 between sales, the next one is due 82,800 seconds after this one ends.
        shop.nextProgressiveSale = Deadline::after(player.now(), settings["secondsBetween"].toInt());
    }
    return shop.progressiveSale.secondsLeft(player.now());
}

// Adverts.

void setPlacement(Player& player, const Params& params) {
    const Value::List& placements = player.content().settings("init")["userData"]["ads_profile"]["placements"].items();
    const auto nameOf = [](const Value& placement) { return placement["name"].toText(); };
    const auto placement = std::ranges::find(placements, params.text("name"), nameOf);
    if (placement == placements.end())
        throw Refusal("no such placement");

    for (const Value& award : (*placement)["awards"].items()) {
        const Value& given = award["amount"];
        const int amount = given.isText() ? leadingInt(given.toText()) : given.toInt();
        // Coins and lives are told by name, boosters by type, with the name saying which. A life
        // award gives at least one life even if its amount is 0; an award of another sort pays
        // nothing.
        if (nameOf(award) == "coins")
            alterCoins(player, amount);
        else if (nameOf(award) == "life")
            grantLives(player, std::max(1, amount));
        else if (award["type"].toText() == "helper")
            alterBooster(player, nameOf(award), amount);
    }
}

void describe(Player& player, Value& answer) {
    const Shop& shop = player.state<Shop>();
    answer.set("orders", toValue(shop.orders));
    answer.set("vip", shop.vip.secondsLeft(player.now()));
    answer.set("progressiveSale", progressiveSaleTerms(player));
    if (const int secondsLeft = shop.deal.secondsLeft(player.now()); secondsLeft > 0)
        answer.edit("profile").set("specialSale", Value::object({{"saleId", shop.dealId}, {"cooldown", secondsLeft}}));
}

/// The sales are the guest's, which the player has been looking at. What was paid for is kept from both.
void merge(Shop& account, const Shop& guest) {
    // The account takes the guest's record whole, then gets its own orders back behind the
    // guest's. Of the two VIP ends the later one stays: day 10 and day 25 give day 25, not their
    // sum.
    const Shop before = std::exchange(account, guest);
    account.orders.insert(account.orders.end(), before.orders.begin(), before.orders.end());
    account.vip.at = std::max(account.vip.at, before.vip.at);
}

} // namespace

void addShop(Features& features) {
    features.onInit(describe);
    features.onMerge(merge);
    features.on("verifyPayment", verifyPayment);
    features.on("verifyInAppPayment", verifyPayment);
    features.on("enableSpecialSale", enableSpecialSale);
    features.on("disableSpecialSale", disableSpecialSale);
    features.on("getProgressiveSaleConfig", progressiveSaleTerms);
    features.on("showProgressiveSale", showProgressiveSale);
    features.on("setPlacement", setPlacement);
}

} // namespace lumbrook::standin
