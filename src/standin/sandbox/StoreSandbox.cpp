/*
 * Plays a store on top of a list of orders that it keeps itself. connect loads the prices that
 * getProducts and makePurchase look up; a purchase then becomes a question to the host, and
 * onChoice either records an order through pay or reports how else it ended. An order stays in the
 * list until it is consumed or, away from Android, finished, and each such change is saved with
 * the host. Results go out through report, which posts them rather than dispatching inside the
 * call.
 */
#include "standin/sandbox/StoreSandbox.h"

#include "platform/data/Files.h"
#include "platform/data/Json.h"
#include "platform/net/Network.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/Services.h"
#include "standin/SandboxReceipt.h"
#include "standin/sandbox/SandboxHost.h"

#include <fmt/format.h>

namespace lumbrook::standin {

namespace {

using State = StorePurchase::State;

constexpr const char* ORDERS = "storeOrders";
constexpr const char* GENERAL_ERROR = "6";

/// The choices that end a purchase unpaid, with the state that the store then reports.
const std::map<std::string, State> ENDINGS{{"cancel", State::Cancelled}, {"fail", State::Failed},
                                           {"refund", State::Refunded},  {"restore", State::Restored},
                                           {"remove", State::Removed},   {"deny", State::NotAllowed}};

bool isAndroid() {
    return services().device->platform == "Android";
}

Question confirmation(const std::string& price) {
    Question question{.topic = "purchase",
                      .title = "Buy for " + price + "?",
                      .message = "This store is only pretend. No money is charged, and you get the goods all the same.",
                      .choices = {{"buy", "Buy, free of charge"}, {"forge"}, {"defer"}, {"error"}}};
    // Taking the ids from ENDINGS keeps the question in step with onChoice, which looks the same
    // ids up there. The map is sorted, so "cancel" comes first among them.
    for (const auto& [choice, state] : ENDINGS)
        question.choices.push_back({choice, state == State::Cancelled ? "Cancel" : ""});
    return question;
}

} // namespace

// Android gets a JSON text with a separate signature, elsewhere the whole order, signature
// included, becomes the receipt. The finished mark is passed on for Android alone, because
// elsewhere a finished order is no longer in the list.
StorePurchase StoreSandbox::Order::toPurchase() const {
    StorePurchase purchase{.productId = productId, .state = State::Purchased, .transactionId = orderId};
    if (isAndroid()) {
        purchase.json = json::write(Value::object({{"orderId", orderId}, {"productId", productId}}));
        purchase.signature = signature;
        purchase.isFinished = isFinished;
    } else {
        purchase.receipt = json::write(toValue(*this));
    }
    return purchase;
}

void StoreSandbox::setUp() {
    BillingService::setUp();
    // connect looks through these orders for unfinished ones, so they have to be loaded before it
    // runs.
    readValue(_orders, _host->recall(ORDERS));
}

void StoreSandbox::connect(const std::string&) {
    // Returns before any price is loaded. Without an earlier successful connect, makePurchase then
    // fails for each product.
    if (isBroken("noSetup")) {
        report(BillingEvent::SETUP_FAILED);
        return;
    }
    const Value settings = json::parse(services().files->package.read("server/config.json"));
    // Packages from all panels land in one map by platform id; when an id occurs twice, the price
    // read last stays.
    for (const auto& [type, panel] : settings["init"]["products"].members()) {
        for (const Value& package : panel["packages"].items())
            _prices[package["platformId"].toText()] = package["price"].toText();
    }
    report(BillingEvent::SETUP_SUCCEEDED);
    // What an earlier run paid for and did not finish is told again, on either store.
    std::vector<StorePurchase> unfinished = purchases();
    // Matters on Android, where a finished order stays in the list as owned until it is consumed.
    std::erase_if(unfinished, &StorePurchase::isFinished);
    if (!unfinished.empty())
        report(BillingEvent::PURCHASES_UPDATED, {.purchases = unfinished});
}

void StoreSandbox::getProducts(const std::vector<std::string>& productIds) {
    if (isBroken("noList") || !services().network->isReachable()) {
        report(BillingEvent::PRODUCTS_FAILED);
        return;
    }
    BillingEvent list;
    for (const std::string& id : productIds) {
        // Ids without a price are left out silently: asking for two ids of which one is known
        // loads a list of one. Under "emptyList" the request still succeeds, with no products.
        if (_prices.contains(id) && !isBroken("emptyList"))
            list.products.push_back({id, _prices[id]});
    }
    report(BillingEvent::PRODUCTS_LOADED, list);
}

void StoreSandbox::makePurchase(const std::string& productId) {
    // Ownership on Android depends on the order being in the list, finished or not, so finishing a
    // purchase does not allow another; consuming it does. Elsewhere the same product can be bought
    // repeatedly.
    if (!_prices.contains(productId))
        report(BillingEvent::PURCHASE_FAILED, {.errorCode = GENERAL_ERROR});
    else if (isAndroid() && std::ranges::count(_orders, productId, &Order::productId) > 0)
        report(BillingEvent::PURCHASE_FAILED, {.errorCode = BillingEvent::ALREADY_OWNED});
    else
        ask(productId);
}

void StoreSandbox::ask(const std::string& productId) {
    // The App Store tells of a purchase as soon as it begins.
    if (!isAndroid())
        report(BillingEvent::PURCHASES_UPDATED, {.purchases = {{productId, State::Purchasing}}});
    // makePurchase has already checked that the price exists; for an unknown id, operator[] would
    // add an empty entry.
    _host->ask(confirmation(_prices[productId]),
               {this, [this, productId](const std::string& choice) { onChoice(productId, choice); }});
}

// Answers both the purchase question and the approval question. Choosing "defer" and then "buy"
// reports Deferred first, then comes back here and pays; "defer" and then "deny" ends in
// NotAllowed.
void StoreSandbox::onChoice(const std::string& productId, const std::string& choice) {
    if (choice == "buy" || choice == "forge") {
        pay(productId, choice == "buy");
    } else if (choice == "defer") {
        report(BillingEvent::PURCHASES_UPDATED, {.purchases = {{productId, State::Deferred}}});
        _host->ask({.topic = "approval",
                    .title = "Approve this purchase?",
                    .message = "A parent would be asked on their own phone. No money is charged.",
                    .choices = {{"buy", "Approve"}, {"deny", "Decline"}}},
                   {this, [this, productId](const std::string& answer) { onChoice(productId, answer); }});
    } else if (choice == "error") {
        report(BillingEvent::PURCHASE_FAILED, {.errorCode = GENERAL_ERROR});
    } else if (choice == "cancel" && isAndroid()) {
        // Android reports a cancelled purchase as a failure with its own code; elsewhere it falls
        // to the last branch and is an update with the state Cancelled.
        report(BillingEvent::PURCHASE_FAILED, {.errorCode = BillingEvent::CANCELLED});
    } else {
        // at() throws for an id that ENDINGS lacks, so a new choice needs an entry there or a
        // branch above.
        report(BillingEvent::PURCHASES_UPDATED, {.purchases = {{productId, ENDINGS.at(choice)}}});
    }
}

// A forged purchase is stored and reported as Purchased like a genuine one; the signature alone
// tells them apart.
void StoreSandbox::pay(const std::string& productId, bool isGenuine) {
    const std::string orderId = fmt::format("SANDBOX.{}", runtime().clock().wallMillis());
    _orders.push_back({orderId, productId, isGenuine ? sandboxSignature(productId, orderId) : "forged"});
    // Saved before it is reported, so that a run that ends in between can still tell of the
    // purchase at the next connect.
    save();
    report(BillingEvent::PURCHASES_UPDATED, {.purchases = {_orders.back().toPurchase()}});
}

void StoreSandbox::finishPurchase(const StorePurchase& purchase) {
    // An unknown transaction id is ignored, and no event is reported in either case.
    const auto order = std::ranges::find(_orders, purchase.transactionId, &Order::orderId);
    if (order == _orders.end())
        return;
    if (isAndroid())
        order->isFinished = true;
    else
        _orders.erase(order);
    save();
}

void StoreSandbox::getPurchases() {
    if (isBroken("noOwned"))
        report(BillingEvent::OWNED_FAILED);
    else
        report(BillingEvent::OWNED_LOADED, {.purchases = purchases()});
}

void StoreSandbox::consumePurchase(const std::string& productId) {
    if (isBroken("noConsume")) {
        report(BillingEvent::CONSUME_FAILED);
        return;
    }
    // Finds the oldest order for the product, since pay appends. Where several exist, one call
    // removes one of them.
    const auto order = std::ranges::find(_orders, productId, &Order::productId);
    if (order == _orders.end()) {
        report(BillingEvent::CONSUME_FAILED, {.errorCode = "8"}); // Not owned.
        return;
    }
    // Taken before the erase, which invalidates the iterator.
    const StorePurchase consumed = order->toPurchase();
    _orders.erase(order);
    save();
    report(BillingEvent::CONSUMED, {.purchases = {consumed}});
}

std::vector<StorePurchase> StoreSandbox::purchases() const {
    std::vector<StorePurchase> all;
    for (const Order& order : _orders)
        all.push_back(order.toPurchase());
    return all;
}

// The preset is compared as a whole, so one fault is in force at a time.
bool StoreSandbox::isBroken(std::string_view fault) const {
    return _host->presetFor("store") == fault;
}

void StoreSandbox::report(BillingEvent::Type type, BillingEvent event) {
    // The event is captured by value because the task outlives this call's parameters.
    runtime().post({this, [this, type, event] { dispatch(type, event); }});
}

void StoreSandbox::save() {
    _host->remember(ORDERS, toValue(_orders));
}

} // namespace lumbrook::standin
