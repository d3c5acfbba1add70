/*
 * Exercises the calls the game makes to its server, along with social login, sharing, gifts, Apple
 * sign-in and payment checks. Each test begins as a new guest with the fake server in place, so it
 * can read what was sent and choose the answer, or switch to the real client when a login must
 * succeed. Progress calls are read from the stored queue, while others go straight out as
 * requests. Login results are followed through the names of global events collected in heard.
 */
#include "single/controller/CallsMap.h"

#include "platform/services/AppleSignInService.h"
#include "platform/services/UrlOpener.h"
#include "single/account/AccountTest.h"
#include "single/controller/SetupMap.h"
#include "single/controller/applesign/AppleSignInManager.h"
#include "single/events/AppleSignInManagerEvent.h"
#include "single/events/OpenAlertEvent.h"
#include "single/events/UserEvent.h"
#include "single/model/vos/PaymentData.h"
#include "single/model/vos/ProductVO.h"
#include "standin/SandboxToken.h"
#include "standin/sandbox/SandboxHost.h"
#include "standin/sandbox/SocialSandbox.h"

namespace lumbrook {
namespace {

using standin::SocialSandbox;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class CallsMapTest : public AccountTest {
protected:
    // The base constructor starts the game before the listeners are added, so login events of the
    // start-up are not in heard.
    explicit CallsMapTest(const char* platform = "Android") : AccountTest(platform) {
        listenFor(UserEvent::USER_LOGIN, UserEvent::USER_LOGIN_FAILED, UserEvent::USER_LOGOUT);
    }

    static CallsMap& calls() { return Context::callsMap(); }

    void logIn(const std::string& choice) {
        // The choice is set first because the login may ask for it as soon as it begins. Ten
        // frames let the dialog finish, but an answer from the fake server still has to be given
        // by the test.
        launch->sandbox().preset("login", choice);
        calls().loginUser();
        runtime().step(10);
    }

    // Read after the base class has started the game and before any test logs in, so it is the id
    // a failed login must come back to.
    const std::string guestId = user().userId();
};

TEST_F(CallsMapTest, AnEmptyRewardEndsAQuestAndNoRewardDoesNot) {
    calls().saveTreasureHuntProgress(1, {}, std::nullopt);
    calls().saveTreasureHuntProgress(2, {}, RewardsObject());
    calls().saveChestsProgress(3, {}, std::nullopt);
    // Having no reward differs from having an empty one: only the second call ends its quest. The
    // hunt writes a missing reward as an empty object, the chests write it as null.
    EXPECT_THAT(takeCalls(), ElementsAre(R"(completeTreasureHunt{"endTreasureHunt":false,"questId":1,"rewards":{}})",
                                         HasSubstr(R"("endTreasureHunt":true)"),
                                         R"(completeChests{"chestId":3,"endChest":false,"rewards":null})"));
}

TEST_F(CallsMapTest, QueuedCallsSendOnlyTheFieldsTheServerReads) {
    calls().saveTreasureClimbProgress(1, {});
    calls().saveTourneyProgress(5, 2);
    calls().saveTourneyProgress(5, 1, toValue(RewardsObject()));
    calls().registerTreasureClimbLevelEntry(7);
    calls().startChest(4, 99, {});
    calls().setMapLock(3, 600);
    // The level 7 and the second argument 99 are accepted by the methods but not sent. The map
    // lock goes out as a list even for one entry, and its endpoint keeps the "single/" prefix.
    EXPECT_THAT(takeCalls(),
                ElementsAre(R"(completeClimb{"endTreasureClimb":false,"questId":1,"rewards":{}})",
                            R"(saveTourneyProgress{"isEnd":false,"rank":2,"reward":{},"stars":5})",
                            HasSubstr(R"("isEnd":true)"), R"(registerClimbLevelEntry{})", R"(startChests{"id":4})",
                            R"(single/setMapLock{"mapLock":[{"cooldown":600,"id":3}]})"));
}

TEST_F(CallsMapTest, OnlyTheQuestMachinesSpinsAreQuestSpins) {
    for (const auto& [slotType, isQuest] : {std::pair{1, false}, {2, true}, {3, true}}) {
        calls().spinSlots(true, slotType, {}, {});
        // Spins bypass the queue, so the flag is read from the latest request, whose form carries
        // JSON in its data field.
        EXPECT_EQ(json::parse(url::decodeForm(server->requests.back().body)["data"].toText())["quest"].toBool(),
                  isQuest)
            << slotType;
    }
}

TEST_F(CallsMapTest, TheHelperModeQueryIsAPlainFormAndFailsWithoutAnAddress) {
    const auto note = [this](const char* text) { return [this, text] { heard.emplace_back(text); }; };
    calls().checkHelperMode(4, CallsMap::OnAnswer::detached(note("answer")), Action::detached(note("error")));
    EXPECT_EQ(url::decodeForm(server->requests.at(0).body)["level_id"], "4");
    // The text "false" is still an answer and must not run the error action.
    server->answer("false");

    // Without an address the error action runs at once, with no frame in between, and no second
    // request is made.
    SetupMap::PA_PATH.clear();
    calls().checkHelperMode(4, CallsMap::OnAnswer::detached(note("answer")), Action::detached(note("error")));
    EXPECT_THAT(heard, ElementsAre("answer", "error"));
    EXPECT_EQ(server->requests.size(), 1u);
}

TEST_F(CallsMapTest, ACancelledOrFailedLoginLeavesTheGuestAsTheyWere) {
    for (const char* choice : {"cancel", "fail"}) {
        heard.clear();
        logIn(choice);
        // A login that ends this way also logs out, in this order, so listeners see the failure
        // before the logout.
        EXPECT_THAT(heard, ElementsAre("userLoginFailed", "userLogout")) << choice;
        EXPECT_EQ(user().userId(), guestId);
    }
}

TEST_F(CallsMapTest, ALoginWithoutAServiceOrATokenFails) {
    // A success event that carries a profile but no token counts as a failure. No login was under
    // way, and no logout follows.
    services().social->dispatch(SocialLoginEvent::SUCCESS, {.profileId = "5"});
    EXPECT_THAT(heard, ElementsAre("userLoginFailed"));

    heard.clear();
    services().social = nullptr;
    // The preset would allow the login, so the failure comes from the missing service alone.
    logIn("allow");
    EXPECT_THAT(heard, ElementsAre("userLoginFailed", "userLogout"));
    EXPECT_EQ(user().userId(), guestId);
}

TEST_F(CallsMapTest, ARefusedMergeRestoresTheGuestAndALimitedRetryUsesTheSocialId) {
    SetupMap::FIRST_RUN = SetupMap::FIRST_SESSION = false;
    SetupMap::IDFA_STATUS = "denied";
    logIn("allow");
    // A login under these settings yields no access token and is marked as limited in storage, yet
    // the merge with the guest is still requested.
    EXPECT_TRUE(Context::storageManager().hasBoolProperty("FBLL"));
    EXPECT_FALSE(services().social->accessToken());
    ASSERT_THAT(server->requests.at(0).url, EndsWith("single/mergeGuestToFb"));
    // Refuses the merge, after which the guest's id must be back and the token empty.
    server->answer("false");
    EXPECT_THAT(heard, ElementsAre("userLoginFailed", "userLogout"));
    EXPECT_EQ(user().userId(), guestId);
    EXPECT_EQ(user().token(), "");

    // The session is still open, so no event names the user this time.
    useRealServer();
    // The dialog is set to cancel, so this can succeed only by using the session that is still
    // open, without asking.
    logIn("cancel");
    EXPECT_EQ(user().userId(), SocialSandbox::USER_ID);
    EXPECT_EQ(heard.back(), "userLogin");
}

TEST_F(CallsMapTest, ALogoutKeepsTheIdAndAReloginAsksAgainAfterHalfASecond) {
    useRealServer();
    logIn("allow");
    heard.clear();
    calls().relogin();
    // Half a second is 30 frames: after 25 the player must still be logged out, and after 40
    // connected again.
    runtime().step(25);
    EXPECT_THAT(heard, ElementsAre("userLogout"));
    EXPECT_EQ(user().userId(), SocialSandbox::USER_ID);
    EXPECT_FALSE(Context::isFBConnected());
    runtime().step(15);
    EXPECT_TRUE(Context::isFBConnected());
}

TEST_F(CallsMapTest, AGiftIsRecordedForAtMostFiftyFriendsOnceItsDialogCompletes) {
    // The first gift is cancelled, so the queue must end up holding only the second.
    launch->sandbox().preset("request", "cancel");
    std::vector<std::string> one{"1"};
    calls().sendGifts("life", one);
    runtime().step(2);
    launch->sandbox().preset("request", "allow");
    std::vector<std::string> sixty(60, "7");
    // The name closes its own quotes and adds a qty of 9. The payload below must escape the quotes
    // and the backslash, so that it stays one string and qty remains 1.
    calls().sendGifts(R"(a", "qty": 9, "x": "\)", sixty);
    runtime().step(2);
    EXPECT_EQ(sixty.size(), 50u); // The caller's own list is cut too.

    ASSERT_THAT(takeCalls(), ElementsAre(StartsWith("sendGift")));
    const Value params = stored("callsQueue")[0]["params"];
    // The recipients are sent as text holding a JSON list, not as a list, and so need parsing once
    // more.
    EXPECT_EQ(json::parse(params["dst_users"].toText()).size(), 50u);
    EXPECT_EQ(params["payload"], R"({"gift": "a\", \"qty\": 9, \"x\": \"\\", "qty": 1})");
}

TEST_F(CallsMapTest, TheTokenGoesToTheServerButIntoNoFile) {
    const std::string token = standin::sandboxToken(SocialSandbox::USER_ID);
    useRealServer();
    logIn("allow");
    // Swapped in only after the login, which needs real answers, so that the next request can be
    // inspected.
    services().http = server;
    calls().recordGift("life", {"7"});
    server->answer("[true]");
    EXPECT_EQ(server->lastData()[0]["params"]["token"], token);

    settleFiles();
    // Looks through subfolders too, because the token must not be written under any name.
    for (const auto& file : std::filesystem::recursive_directory_iterator(options.dataFolder)) {
        if (file.is_regular_file()) {
            EXPECT_EQ(readFile(file.path()).find(token), std::string::npos) << file.path();
        }
    }
}

TEST_F(CallsMapTest, SharingTakesAConnectedPlayer) {
    listenFor(OpenAlertEvent::CONNECT_ALERT);
    // A guest gets the alert asking them to connect, and no share dialog opens.
    calls().shareUnlockZone(2);
    runtime().step(2);
    EXPECT_THAT(heard, ElementsAre("connectAlert"));
    EXPECT_EQ(launch->sandbox().openTopic(), "");

    useRealServer();
    logIn("allow");
    calls().executePendingOGCalls(); // The share asked for while disconnected was not kept.
    runtime().step(2);
    EXPECT_EQ(launch->sandbox().openTopic(), "");
    // Shows that sharing works once connected, so the empty topic before it was not due to a
    // dialog that never opens.
    calls().shareCampUpgrade("3", "b");
    runtime().step(2);
    EXPECT_EQ(launch->sandbox().openTopic(), "share");
}

TEST_F(CallsMapTest, TheSupportMailEscapesThePlayersName) {
    configure("CONTACT_US_MAIL", R"("help@example.org")");
    calls().contactUs("Al&bcc=eve@example.org\n", "7");
    // The ampersand, equals sign, at sign and line break must be encoded, or the name could add a
    // bcc field to the address. Only the beginning is compared, up to the bracket after the
    // player's id.
    EXPECT_THAT(services().urlOpener->lastOpened(),
                StartsWith("mailto:help@example.org?subject=Mobile%20App%20feedback%20from%20Al%26bcc%3Deve%40example."
                           "org%0A%20%287%29%20%5B"));
}

// Hands the platform down to the base constructor, which has to set it before the game starts.
class IphoneCallsTest : public CallsMapTest {
protected:
    IphoneCallsTest() : CallsMapTest("iOS") {}
};

TEST_F(IphoneCallsTest, AppleSignInIsStoredAndSucceedsAgainWithoutAsking) {
    listenFor(AppleSignInManagerEvent::ON_APPLE_SIGN_IN_SUCCESS, AppleSignInManagerEvent::ON_APPLE_SIGN_IN_FAIL);
    AppleSignInManager::instance().loginUserApple();
    services().appleSignIn->dispatch(AppleSignInEvent::ERROR);
    // A failed sign-in leaves no record behind.
    EXPECT_TRUE(stored("appleSignIn").isAbsent());
    services().appleSignIn->dispatch(
        AppleSignInEvent::SUCCESS,
        {.user = "someone", .identityToken = "secret-identity", .authorizationCode = "secret-code"});
    // Only the user is kept; the identity token and the authorization code are dropped. Both begin
    // with "secret-", so the search below finds either one.
    EXPECT_EQ(stored("appleSignIn"), Value::object({{"user", "someone"}}));
    settleFiles();
    for (const auto& file : std::filesystem::recursive_directory_iterator(options.dataFolder)) {
        if (file.is_regular_file()) {
            EXPECT_EQ(readFile(file.path()).find("secret-"), std::string::npos) << file.path();
        }
    }

    // A new manager has only the stored record to go by. It reports success although the service
    // sends no further event, and the player's own id stays that of the guest.
    AppleSignInManager::disposeInstance();
    AppleSignInManager::instance().loginUserApple();
    EXPECT_THAT(heard, ElementsAre("onAppleSignInFail", "onAppleSignInSuccess", "onAppleSignInSuccess"));
    EXPECT_EQ(user().userId(), guestId);
}

TEST_F(IphoneCallsTest, AppleSignInOutlivesARevocationButNotARecordWithoutItsUser) {
    listenFor(AppleSignInManagerEvent::ON_APPLE_SIGN_IN_SUCCESS, AppleSignInManagerEvent::ON_APPLE_SIGN_IN_FAIL);
    AppleSignInManager::instance().startAppleAPI();
    services().appleSignIn->dispatch(AppleSignInEvent::SUCCESS, {.user = "someone"});
    // A revocation neither removes the record nor sends an event, so the player still counts as
    // signed in.
    services().appleSignIn->dispatch(AppleSignInEvent::REVOKED);
    EXPECT_TRUE(AppleSignInManager::instance().isAppleAuthenticated());
    EXPECT_EQ(stored("appleSignIn"), Value::object({{"user", "someone"}}));
    EXPECT_THAT(heard, ElementsAre("onAppleSignInSuccess"));

    // A record that exists but names no user must not count as a sign-in once a new manager reads
    // it.
    Context::storageManager().userData().set("appleSignIn", Value::object());
    AppleSignInManager::disposeInstance();
    EXPECT_FALSE(AppleSignInManager::instance().isAppleAuthenticated());
}

TEST_F(IphoneCallsTest, PaymentsGoToTheEndpointOfTheDeviceWithTheProductsIdAndCurrency) {
    const ProductVO product(Value::object({{"id", "coins1"}, {"price", "$1.99"}}), "");
    calls().verifyPayment(product, {.orderId = "1", .receipt = "r"}, "iOS", {}, {});
    EXPECT_THAT(server->requests.at(0).url, EndsWith("/verifyInAppPayment"));
    const Value sent = server->lastData();
    EXPECT_EQ(sent["isGuest"], true);
    EXPECT_EQ(sent["packageId"], "coins1");
    // The currency is taken from the price text, here the sign in front of 1.99.
    EXPECT_EQ(sent["currency"], "$");
    // Fields the payment does not have are left out altogether, not sent empty.
    EXPECT_FALSE(sent.has("signature"));
    EXPECT_FALSE(sent.has("awsuid"));

    calls().verifyPayment(product, {.orderId = "2", .receipt = "r", .awsuid = "7"}, "iOS", {}, {});
    EXPECT_EQ(server->lastData()["awsuid"], "7");
}

} // namespace
} // namespace lumbrook
