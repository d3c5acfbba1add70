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

class BillingTest : public ShopTest, public testing::WithParamInterface<const char*> {
protected:
    BillingTest() : ShopTest(GetParam()) {}

    int unfinished() {
        const Value::List& orders = launch->sandbox().recall("storeOrders").items();
        return static_cast<int>(std::ranges::count_if(orders, [](const Value& order) { return !order["isFinished"]; }));
    }
};

INSTANTIATE_TEST_SUITE_P(Stores, BillingTest, testing::Values("Android", "iOS"),
                         [](const auto& run) { return std::string(run.param); });

TEST_P(BillingTest, EveryUnpaidEndingIsAnnouncedAndOnlyErrorsAreShown) {
    for (const std::string ending : {"cancel", "fail", "error", "refund", "restore", "remove", "deny"}) {
        choose("purchase", ending);
        EXPECT_THAT(buy("3"), Contains("failed")) << ending;
        EXPECT_EQ(count("serverErrorAlert"), ending == "fail" || ending == "error") << ending;
        Context::popUpManager().closeAllPanels();
    }
    EXPECT_THAT(buy("no such package"), ElementsAre("failed"));

    outcomes.clear();
    services().billing->dispatch(BillingEvent::PURCHASE_FAILED, {.errorCode = BillingEvent::ALREADY_OWNED});
    EXPECT_THAT(outcomes, Contains("failed"));

    choose("purchase", "defer");
    EXPECT_THAT(buy("3"), IsEmpty());
    EXPECT_EQ(gained(), 0);
}

TEST_P(BillingTest, ARefusalCarriesItsStatusAndLeavesThePurchaseUnfinished) {
    choose("purchase", "forge");
    EXPECT_THAT(buy("3"), ElementsAre("failed801"));
    EXPECT_EQ(unfinished(), 1);
    EXPECT_EQ(gainedOnServer(), 0);
}

TEST_P(BillingTest, TappingAPackageAgainAfterALostAnswerDoesNotSellItTwice) {
    services().network->setCondition(Network::Condition::Lossy);
    EXPECT_THAT(buy("3"), ElementsAre("failed"));
    services().network->setCondition(Network::Condition::Up);
    EXPECT_THAT(buy("3"), ElementsAre("paid 3"));
    EXPECT_EQ(gained(), 1500);
    EXPECT_EQ(gainedOnServer(), 1500);
    EXPECT_EQ(unfinished(), 0);
}

TEST_P(BillingTest, AnAnswerSettlesThePurchaseThatWasSentWhateverOrderItNames) {
    http->tamper = [](const HttpRequest& request, HttpResponse& response) {
        if (request.url.find("erify") == std::string::npos)
            return;
        Value answer = json::parse(response.body);
        answer.set("orderId", "GPA.0000-0000-0000-00000");
        response.body = json::write(answer);
    };
    EXPECT_THAT(buy("3"), ElementsAre("paid 3"));
    EXPECT_EQ(unfinished(), 0);
    EXPECT_EQ(gained(), 1500);
}

TEST_P(BillingTest, WhatTheCatalogueLacksIsNeitherGrantedNorFinished) {
    http->tamper = [](const HttpRequest&, HttpResponse& response) {
        response.body = R"({"transactionStatus": 800, "packageId": 999})";
    };
    EXPECT_THAT(buy("3"), ElementsAre("paid 999"));
    EXPECT_EQ(unfinished(), 1);

    const int requests = http->count("verify");
    services().billing->dispatch(BillingEvent::PURCHASES_UPDATED,
                                 {.purchases = {{"unknown", StorePurchase::State::Purchased, "order"}}});
    settle();
    EXPECT_EQ(http->count("verify"), requests);
    EXPECT_EQ(gained(), 0);
}

TEST_P(BillingTest, NewsOfAnEarlierPurchaseNamesItsProduct) {
    using State = StorePurchase::State;
    std::vector<std::string> named;
    Context::dispatcher().on(ProductEvent::PAYMENT_FAILED, listener.get(),
                             [&named](const ProductEvent& event) { named.push_back(event.productId); });
    for (const State state : {State::Refunded, State::Restored, State::Removed, State::Cancelled})
        services().billing->dispatch(BillingEvent::PURCHASES_UPDATED,
                                     {.purchases = {{"lumbrook.coins4", state, "order"}}});
    EXPECT_THAT(named, ElementsAre("4", "4", "4", ""));
}

TEST_P(BillingTest, FailingProductListsDoNotStackAlerts) {
    choose("store", "noList");
    services().billing->dispatch(BillingEvent::PRODUCTS_FAILED);
    for (int second = 0; second < 4; ++second) {
        shop().loadMobileProducts();
        runtime().step(FRAMES_PER_SECOND);
    }
    EXPECT_EQ(count("serverErrorAlert"), 1);

    // Only iOS tries again by itself.
    choose("store", "ask");
    runtime().step(2 * FRAMES_PER_SECOND);
    EXPECT_EQ(shop().productsLoaded(), options.platform == "iOS");
}

TEST_P(BillingTest, StoreFailuresGoToTheRemoteLogWhenItIsOn) {
    LogUtil::REMOTE_LOGGING = true;
    LogUtil::REMOTE_LOGGING_ENDPOINT = ServiceCaller::API_PATH + "remoteLog";
    services().billing->dispatch(BillingEvent::PRODUCTS_FAILED, {.errorCode = "6"});
    services().billing->dispatch(BillingEvent::CONSUME_FAILED, {.errorCode = "5"});
    choose("purchase", "forge");
    buy("3");
    choose("purchase", "buy");
    http->tamper = [](const HttpRequest& request, HttpResponse& response) {
        if (request.url.find("erify") != std::string::npos)
            response = {.error = "unreachable"};
    };
    buy("3");
    settle();
    http->tamper = nullptr;
    std::vector<std::string> reports;
    for (const HttpRequest& request : http->requests) {
        if (request.url.ends_with("remoteLog"))
            reports.push_back(json::write(json::parse(url::decodeForm(request.body)["log"].toText())));
    }
    const bool isAndroid = options.platform == "Android";
    std::vector<std::string> expected = {
        json::write(Value::object({{"type", "IAB Consume Error"}, {"code", 8001}, {"errorData", "5"}})),
        json::write(Value::object({{"type", "Payment Verification Error"}, {"status", 801}, {"code", 9801}})),
        json::write(Value::object({{"type", "Payment Verification Error - Network failure"}, {"code", 9001}}))};
    if (isAndroid)
        expected.insert(expected.begin(),
                        json::write(Value::object({{"type", "IAB Products Failed"}, {"errorData", "6"}})));
    EXPECT_EQ(reports, expected);
    LogUtil::REMOTE_LOGGING = false;
}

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

class BrokenStoreTest : public ShopTest {
protected:
    BrokenStoreTest() : ShopTest("Android", "noSetup") {}

    static void reconnect() {
        services().network->setCondition(Network::Condition::Down);
        settle();
        services().network->setCondition(Network::Condition::Up);
        settle();
        Context::popUpManager().closeAllPanels();
    }
};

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
    EXPECT_EQ(verify("6", "A"), 801);
    EXPECT_EQ(verify("1", "B"), 801);
    EXPECT_EQ(verify("999", "A"), 802);
    EXPECT_EQ(verify("1", "A"), 800);
    EXPECT_EQ(verify("1", "A"), 800);
    EXPECT_EQ(gainedOnServer(), 250);
    EXPECT_EQ(onServer()["isBuyer"], true);

    Context::userModel().setUserId(launch->server()->seedGuest(1));
    EXPECT_EQ(verify("1", "A"), 803);
}

} // namespace
} // namespace lumbrook
