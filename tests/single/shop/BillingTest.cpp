/*
 * Follows a purchase from the shop through the store and the server's check to the coins, and
 * through the ways it can fail. BillingTest runs its cases on Android and on iOS, where the stores
 * report differently; the others fix one platform. buy() returns what was announced, such as "paid
 * 3", "failed" or "failed801". The tests compare this with the coins in the game, the coins on the
 * server and the orders the store still holds as unfinished. An order has to stay unfinished until
 * its coins are granted, because that is what lets the store bring it up again.
 */
#include "ShopTest.h"

#include "core/service/ServiceCaller.h"
#include "core/utils/LogUtil.h"
#include "platform/data/Url.h"
#include "platform/net/Network.h"
#include "platform/services/BillingService.h"
#include "single/controller/CallsMap.h"
#include "single/model/vos/PaymentData.h"
#include "single/model/vos/ProductVO.h"
#include "standin/SandboxReceipt.h"

namespace lumbrook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The parameter is the platform's name and goes straight to the ShopTest constructor, so the whole
// fixture is built for that store.
class BillingTest : public ShopTest, public testing::WithParamInterface<const char*> {
protected:
    BillingTest() : ShopTest(GetParam()) {}

    // Counts in the sandbox store's own record of orders, not in the game's, so it shows what the
    // store would still report.
    int unfinished() {
        const Value::List& orders = launch->sandbox().recall("storeOrders").items();
        return static_cast<int>(std::ranges::count_if(orders, [](const Value& order) { return !order["isFinished"]; }));
    }
};

INSTANTIATE_TEST_SUITE_P(Stores, BillingTest, testing::Values("Android", "iOS"),
                         [](const auto& run) { return std::string(run.param); });

// Each row gives the store's ending, the announcements it causes and whether an alert is shown. A
// cancellation is announced but raises no alert, as the player chose it; "fail" and "error" do
// both; the other endings pass in silence. None may leave an order unfinished or pay coins.
TEST_P(BillingTest, TheStoresEndingsAreAnnouncedAndShownAsTheirStatesSay) {
    const bool isAndroid = options.platform == "Android";
    // Android's store reports a cancellation as a failed request, which is announced twice.
    const std::tuple<const char*, Texts, bool> endings[] = {
        {"cancel", isAndroid ? Texts{"failed", "failed"} : Texts{"failed"}, false},
        {"fail", {"failed"}, true},
        {"error", {"failed"}, true},
        {"refund", {}, false},
        {"restore", {}, false},
        {"remove", {}, false},
        {"deny", {}, false},
        {"defer", {}, false}};
    for (const auto& [ending, announced, isShown] : endings) {
        choose("purchase", ending);
        EXPECT_EQ(buy("3"), announced) << ending;
        // The flag is compared as a number: true stands for exactly one alert. The panels are
        // closed after each round so that the next count starts from zero.
        EXPECT_EQ(count("serverErrorAlert"), isShown) << ending;
        Context::popUpManager().closeAllPanels();
    }
    EXPECT_EQ(unfinished(), 0);
    EXPECT_EQ(gained(), 0);
    // A package the shop does not know is not even announced as failed.
    EXPECT_THAT(buy("no such package"), IsEmpty());
}

TEST_P(BillingTest, AFailedPurchaseRequestIsAnnouncedAndShownByItsCode) {
    const bool isAndroid = options.platform == "Android";
    const std::tuple<const char*, int, bool> codes[] = {{BillingEvent::CANCELLED, isAndroid ? 2 : 1, false},
                                                        {BillingEvent::CANCELLED_IN_DIALOG, isAndroid ? 2 : 1, false},
                                                        {BillingEvent::ALREADY_OWNED, isAndroid ? 2 : 1, false},
                                                        {"6", 1, true}};
    for (const auto& [code, announcements, isShown] : codes) {
        outcomes.clear();
        // The event is sent directly, without a purchase, so the handling of the code is tested
        // apart from the store. The first three codes are announced without an alert; "6" stands
        // for the failures that are shown.
        services().billing->dispatch(BillingEvent::PURCHASE_FAILED, {.errorCode = code});
        EXPECT_EQ(std::ssize(outcomes), announcements) << code;
        EXPECT_EQ(count("serverErrorAlert"), isShown) << code;
        Context::popUpManager().closeAllPanels();
    }
}

// The server's status is appended to the outcome, 801 giving "failed801".
TEST_P(BillingTest, ARefusalCarriesItsStatusAndLeavesThePurchaseUnfinished) {
    choose("purchase", "forge");
    EXPECT_THAT(buy("3"), ElementsAre("failed801"));
    EXPECT_EQ(unfinished(), 1);
    EXPECT_EQ(gainedOnServer(), 0);
}

// The first try ends in a failure for the player while the store keeps the order. Connecting the
// store again stands in for the next start: it reports the order, which is verified and finished
// then. The total is 1500 on both sides after the two tries, one package and not two.
TEST_P(BillingTest, ALostAnswerLeavesThePurchaseToTheStoreWhichTellsOfItAgainWhenItIsSetUp) {
    services().network->setCondition(Network::Condition::Lossy);
    EXPECT_THAT(buy("3"), ElementsAre("failed"));
    EXPECT_EQ(count("serverErrorAlert"), 1);
    EXPECT_EQ(unfinished(), 1);
    EXPECT_EQ(gained(), 0);
    services().network->setCondition(Network::Condition::Up);
    Context::popUpManager().closeAllPanels();

    // As at the next start.
    outcomes.clear();
    services().billing->connect({});
    settle();
    EXPECT_THAT(outcomes, ElementsAre("paid 3"));
    EXPECT_EQ(gained(), 1500);
    EXPECT_EQ(gainedOnServer(), 1500);
    EXPECT_EQ(unfinished(), 0);
}

TEST_P(BillingTest, AVerifiedAnswerFinishesOnlyThePurchaseOfTheOrderItNames) {
    http->tamper = [](const HttpRequest& request, HttpResponse& response) {
        // Matching "erify" takes in the word with a small or a capital first letter; other answers
        // pass unchanged.
        if (request.url.find("erify") == std::string::npos)
            return;
        Value answer = json::parse(response.body);
        answer.set("orderId", "GPA.0000-0000-0000-00000");
        response.body = json::write(answer);
    };
    // The coins are granted by the package in the answer, but finishing goes by the order id. As
    // that names another order, the real one stays unfinished.
    EXPECT_THAT(buy("3"), ElementsAre("paid 3"));
    EXPECT_EQ(gained(), 1500);
    EXPECT_EQ(unfinished(), 1);
}

TEST_P(BillingTest, WhatTheCatalogueLacksIsNeitherGrantedNorFinished) {
    // This replaces the answer to whatever request comes, so the server seems to confirm package
    // 999, which is not in the catalogue. The payment is announced, yet there is nothing to grant
    // and the order stays open.
    http->tamper = [](const HttpRequest&, HttpResponse& response) {
        response.body = R"({"transactionStatus": 800, "packageId": 999})";
    };
    EXPECT_THAT(buy("3"), ElementsAre("paid 999"));
    EXPECT_EQ(unfinished(), 1);

    const int requests = http->count("verify");
    // A purchase of an unknown product is dropped before the server is asked, which the unchanged
    // number of requests shows.
    services().billing->dispatch(BillingEvent::PURCHASES_UPDATED,
                                 {.purchases = {{"unknown", StorePurchase::State::Purchased, "order"}}});
    settle();
    EXPECT_EQ(http->count("verify"), requests);
    EXPECT_EQ(gained(), 0);
}

TEST_P(BillingTest, NewsOfAnEarlierPurchaseIsFinishedAndOnlyACancellationIsAnnounced) {
    using State = StorePurchase::State;
    // Five states are reported for the same product, and the single "failed" belongs to Cancelled.
    for (const State state : {State::Refunded, State::Restored, State::Removed, State::NotAllowed, State::Cancelled})
        services().billing->dispatch(BillingEvent::PURCHASES_UPDATED,
                                     {.purchases = {{"lumbrook.coins4", state, "order"}}});
    EXPECT_THAT(outcomes, ElementsAre("failed"));
}

// One failure is dispatched here and four loads fail after it, which makes 5 alerts and 5
// PRODUCTS_FAILED events on Android. On iOS the shop keeps trying behind the first alert and
// announces no failure.
TEST_P(BillingTest, AFailedListIsShownEachTimeOnAndroidAndOnceWhileTheAppStoreIsAskedAgain) {
    const bool isAndroid = options.platform == "Android";
    int failures = 0;
    Context::dispatcher().on(ProductEvent::PRODUCTS_FAILED, listener.get(), [&failures] { ++failures; });
    choose("store", "noList");
    services().billing->dispatch(BillingEvent::PRODUCTS_FAILED);
    for (int second = 0; second < 4; ++second) {
        shop().loadMobileProducts();
        runtime().step(FRAMES_PER_SECOND);
    }
    EXPECT_EQ(count("serverErrorAlert"), isAndroid ? 5 : 1);
    EXPECT_EQ(failures, isAndroid ? 5 : 0);

    // Only iOS tries again by itself.
    choose("store", "ask");
    runtime().step(2 * FRAMES_PER_SECOND);
    EXPECT_EQ(shop().productsLoaded(), !isAndroid);
}

TEST_P(BillingTest, StoreFailuresGoToTheRemoteLogWhenItIsOn) {
    LogUtil::REMOTE_LOGGING = true;
    LogUtil::REMOTE_LOGGING_ENDPOINT = ServiceCaller::API_PATH + "remoteLog";
    services().billing->dispatch(BillingEvent::PRODUCTS_FAILED, {.errorCode = "6"});
    services().billing->dispatch(BillingEvent::CONSUME_FAILED, {.errorCode = "5"});
    choose("purchase", "forge");
    buy("3");
    choose("purchase", "buy");
    // Cuts off just the verification requests; the log requests go through this same client and
    // have to get out.
    http->tamper = [](const HttpRequest& request, HttpResponse& response) {
        if (request.url.find("erify") != std::string::npos)
            response = {.error = "unreachable"};
    };
    // Android's store sells no second one while the refused purchase stays unfinished.
    buy("5");
    settle();
    http->tamper = nullptr;
    std::vector<std::string> reports;
    for (const HttpRequest& request : http->requests) {
        // Parsing the log and writing it again brings it to the same form as the expected texts,
        // so that the comparison does not hang on spacing.
        if (request.url.ends_with("remoteLog"))
            reports.push_back(json::write(json::parse(url::decodeForm(request.body)["log"].toText())));
    }
    const bool isAndroid = options.platform == "Android";
    std::vector<std::string> expected = {
        json::write(Value::object({{"type", "Payment Verification Error"}, {"status", 801}, {"code", 9801}})),
        json::write(Value::object({{"type", "Payment Verification Error - Network failure"}, {"code", 9001}}))};
    // Only Android's store lists, and consumes, by its own reports.
    if (isAndroid)
        expected.insert(
            expected.begin(),
            {json::write(Value::object({{"type", "IAB Products Failed"}, {"errorData", "6"}})),
             json::write(Value::object({{"type", "IAB Consume Error"}, {"code", 8001}, {"errorData", "5"}}))});
    EXPECT_EQ(reports, expected);
    // The flag is static, so it would stay on for the tests that follow.
    LogUtil::REMOTE_LOGGING = false;
}

// Package 3 pays 1500 once and package 5 the other 7000, together 8500. The two repeated purchases
// of package 3 add nothing: one stops at the consumption of the earlier one, the other at the
// list.
TEST_F(ShopTest, ARepeatedAndroidPurchaseEndsWhenItsConsumptionOrItsListFails) {
    ASSERT_THAT(buy("3"), ElementsAre("paid 3"));
    choose("store", "noConsume");
    EXPECT_THAT(buy("3"), ElementsAre("failed"));
    // The list that follows another purchase must not start the one that failed.
    choose("store", "ask");
    EXPECT_THAT(buy("5"), ElementsAre("paid 5"));
    choose("store", "noList");
    EXPECT_THAT(buy("3"), ElementsAre("failed"));
    EXPECT_EQ(gained(), 8500);
}

// Away from phones there is no store: a purchase fails at once.
class StorelessShopTest : public ShopTest {
protected:
    StorelessShopTest() : ShopTest("OtherOS") {}
};

TEST_F(StorelessShopTest, APurchaseWithoutAStoreFails) {
    EXPECT_FALSE(shop().paymentsServiceReady());
    EXPECT_THAT(buy("3"), ElementsAre("failed"));
}

class BrokenStoreTest : public ShopTest {
protected:
    BrokenStoreTest() : ShopTest("Android", "noSetup") {}

    // Takes the network down and up again, settling after each change so that both are noticed.
    // Alerts that this raises are closed, to leave the next check a clear screen.
    static void reconnect() {
        services().network->setCondition(Network::Condition::Down);
        settle();
        services().network->setCondition(Network::Condition::Up);
        settle();
        Context::popUpManager().closeAllPanels();
    }
};

// Three stages of one store: it is not set up, then it is ready but lists nothing, then it lists
// its products. The middle one matters, as a ready store with an empty list has to be asked again
// at the next return of the network.
TEST_F(BrokenStoreTest, AnAndroidStoreIsStartedAgainWhenTheNetworkReturnsUntilItListsTheProducts) {
    EXPECT_FALSE(shop().paymentsServiceReady());
    open(OpenPanelEvent::ADD_CURRENCY_PANEL, UserModel::COINS_CURRENCY);
    settle();
    EXPECT_THAT(openPanels(), ElementsAre("serverErrorAlert"));

    choose("store", "emptyList");
    reconnect();
    EXPECT_TRUE(shop().paymentsServiceReady());
    EXPECT_FALSE(shop().productsLoaded());

    choose("store", "ask");
    reconnect();
    EXPECT_TRUE(shop().productsLoaded());
    EXPECT_THAT(buy("3"), ElementsAre("paid 3"));
}

TEST_F(ShopTest, TheServerHoldsAReceiptToItsPackageItsOrderAndItsPlayer) {
    // The receipt and its signature always speak of order "A" and lumbrook.coins1; only the
    // claimed package and order change. settle() has to come before the return, because the answer
    // writes into the local `status` by reference.
    const auto verify = [this](const char* packageId, const char* orderId) {
        int status = 0;
        const ProductVO product(Value::object({{"id", packageId}}), "");
        const PaymentData payment{.orderId = orderId,
                                  .receipt = R"({"orderId": "A", "productId": "lumbrook.coins1"})",
                                  .signature = standin::sandboxSignature("lumbrook.coins1", "A")};
        Context::callsMap().verifyPayment(
            product, payment, "Android",
            {listener, [&](const Value& answer) { status = answer["transactionStatus"].toInt(); }}, {});
        settle();
        return status;
    };
    // Package 6 does not fit the receipt, order "B" does not either, and 999 is no package at all.
    // The right pair is accepted twice with 800 but credited once, 250 coins, so a repeated check
    // does no harm.
    EXPECT_EQ(verify("6", "A"), 801);
    EXPECT_EQ(verify("1", "B"), 801);
    EXPECT_EQ(verify("999", "A"), 802);
    EXPECT_EQ(verify("1", "A"), 800);
    EXPECT_EQ(verify("1", "A"), 800);
    EXPECT_EQ(gainedOnServer(), 250);
    EXPECT_EQ(onServer()["isBuyer"], true);

    Context::userModel().setUserId(launch->server()->seedGuest(1));
    // The same order is refused with 803 once another player sends it.
    EXPECT_EQ(verify("1", "A"), 803);
}

} // namespace
} // namespace lumbrook
