/*
 * Checks how calls to a game server are queued, stored, batched, answered and retried, and how
 * direct calls and plain requests are built. The fixture joins a caller to a storage through
 * callbacks, so a posted call goes from the caller into the user's record and from there to disk.
 * The tests then answer or fail the open request by hand and look at the requests sent, the
 * endpoints left on disk and the lines collected in heard. Only the first test talks to a real
 * server, on the loopback.
 */
#include "core/service/ServiceCaller.h"

#include "core/events/ServiceEvent.h"
#include "core/managers/MobileStorageManager.h"
#include "core/utils/LogUtil.h"
#include "platform/data/Base64.h"
#include "platform/data/Digest.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/services/DeviceInfo.h"
#include "support/FrameworkStatics.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

namespace lumbrook {
namespace {

using testing::ElementsAre;

// Plays the app around the caller: it owns the storage, the offline flag and the log of answers,
// and hands the first two over as callbacks.
class ServiceCallerTest : public PlatformTest {
protected:
    // The switches are the whole process's: a test that turns one on must not leave it on for the next.
    ServiceCallerTest() {
        keepFrameworkStatics(_statics);
        ServiceCaller::API_PATH = "http://game";
        restart();
    }

    // Replaces both objects while the files stay, which is what a new start of the app looks like
    // to the queue. The callbacks capture this and read storage when they are called, so they
    // reach whichever storage is current. The queue is loaded last, once the caller has its
    // storage and its user.
    void restart(bool isMobile = true) {
        storage = make<MobileStorageManager>("users");
        caller = make<ServiceCaller>(Callback<UserStorageRecord*()>(owner, [this] { return &storage->getUserData(); }),
                                     Action(owner, [this] { storage->flushData(); }),
                                     Callback<bool()>(owner, [this] { return isOffline; }), isMobile);
        caller->followActiveUser(storage);
        caller->setUserId("ann");
        reloadQueue();
    }

    void reloadQueue() { caller->setCallsQueue(storage->userData()["callsQueue"]); }

    ResponseCallback noteAnswer(std::string name) {
        return {owner, [this, name](const Value& answer) { heard.push_back(name + '=' + json::write(answer)); }};
    }
    Action noteError(std::string name) {
        return {owner, [this, name] { heard.push_back(name + " failed"); }};
    }
    void post(const std::string& name, bool isPostponed = false) {
        caller->postAPI(name, {}, isPostponed, noteAnswer(name), noteError(name));
    }

    // With one-letter endpoints the joined names show order, count and duplicates at once: "abcd"
    // is four calls in that order.
    static std::string endpointsOf(const Value& calls) {
        std::string names;
        for (const Value& call : calls.items())
            names += call["endpoint"].toText();
        return names;
    }
    // A second storage reads the files afresh, so a call shows up here only if it was written and
    // not merely held in the memory of the first.
    static std::string endpointsOnDisk() {
        return endpointsOf(make<MobileStorageManager>("users")->userData()["callsQueue"]);
    }

private:
    KeptStatics _statics; // Given back after everything below has gone.

protected:
    Ref<Object> owner = make<Object>();
    Ref<MobileStorageManager> storage;
    Ref<ServiceCaller> caller;
    bool isOffline = false;
    std::vector<std::string> heard;
};

TEST_F(ServiceCallerTest, AQueueSurvivesARestartAndReachesARealServerAsOneBatch) {
    LoopbackServer server(
        [](const auto&, httplib::Response& response) { response.set_content("[1,1]", "text/plain"); });
    services().http = make<CurlHttpClient>(services().network, CurlHttpClient::Pace::LockStep);
    ServiceCaller::API_PATH = server.address();
    isOffline = true;
    caller->postAPI("a", Value::object({{"name", "Zoë & co"}}));
    post("b");
    runtime().step();

    isOffline = false;
    restart();
    caller->executePostCalls(noteAnswer("batch"));
    runtime().step();

    // One request in total also proves that neither call went out while the test was offline.
    ASSERT_EQ(server.requests().size(), 1U);
    const httplib::Request request = server.requests()[0];
    EXPECT_EQ(request.path, "/processCalls");
    EXPECT_EQ(request.get_header_value("USERID"), "ann");
    // The params that b was posted without travel as null, and both the ë and the & survive the
    // form encoding.
    EXPECT_EQ(request.get_param_value("data"),
              R"([{"endpoint":"a","isEncrypted":false,"params":{"name":"Zoë & co"},"pendingAnswer":false},)"
              R"({"endpoint":"b","isEncrypted":false,"params":null,"pendingAnswer":false}])");
    // The callbacks given with b went with the old caller, so the batch's own callback is the only
    // one to hear the answer.
    EXPECT_THAT(heard, ElementsAre("batch=[1,1]"));
    EXPECT_EQ(endpointsOnDisk(), "");
}

TEST_F(ServiceCallerTest, TheSocialTokenIsSentButNeverStored) {
    caller->postAPI("single/sendLives", Value::object({{"token", "old-secret"}}), true);
    caller->postAPI("other", Value::object({{"level", 1}}), true);
    storage->settle();
    EXPECT_THAT(services().files->data.read("users"), testing::Not(testing::HasSubstr("secret")));

    // The stored call has no token after the restart. A fresh one has to come from the source when
    // the batch is sent, and only the call that had one may get it.
    restart();
    caller->setTokenSource({owner, [] { return Value("new-secret"); }});
    caller->executePostCalls();
    EXPECT_EQ(http->lastData()[0]["params"]["token"].toText(), "new-secret");
    EXPECT_FALSE(http->lastData()[1]["params"].has("token"));
    // The batch is still open and was sent with the new token. Posting now saves the queue again,
    // and that save must not carry the token to disk.
    post("later");
    storage->settle();
    EXPECT_THAT(services().files->data.read("users"), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(ServiceCallerTest, AnAnsweredBatchLeavesTheQueueWhateverItSays) {
    // Answers are matched to calls by position. A null or false entry tells its call nothing, a
    // string holding JSON is parsed once more, and a call without an entry, or an answer that is
    // no list, stays silent. The queue is emptied all the same.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"([1,null,"[3]"])", {"a=1", "c=[3]"}},
        {"[false,2]", {"b=2"}},
        {R"({"0":1})", {}},
    };
    for (const auto& [answer, expected] : cases) {
        heard.clear();
        // The first two calls only wait in the queue; the third is not postponed and takes all
        // three out in one batch.
        post("a", true);
        post("b", true);
        post("c");
        http->answer(answer);
        EXPECT_EQ(heard, expected);
        EXPECT_FALSE(caller->hasCallsInQueue());
        EXPECT_EQ(endpointsOnDisk(), "");
    }
}

TEST_F(ServiceCallerTest, AFailedBatchStaysQueuedAndGoesOutWithTheNextCall) {
    int outcomes = 0;
    ServiceCaller::callbackDispatcher().on(ServiceEvent::ON_RESPONSE, owner.get(), [&] { ++outcomes; });
    post("a");
    http->fail();
    post("b");
    // A usable list does not help when the status is 500, and a plain false counts as a failure as
    // well.
    http->answer("[1,2]", 500);
    post("c");
    http->answer("false");
    post("d");
    EXPECT_EQ(endpointsOf(http->lastData()), "abcd");
    EXPECT_EQ(endpointsOnDisk(), "abcd");
    // One for each finished request; the one that carries all four calls is still open.
    EXPECT_EQ(outcomes, 3);
    // Neither the answer nor the error callbacks run for a failed batch, since its calls are still
    // to be sent again.
    EXPECT_TRUE(heard.empty());
}

TEST_F(ServiceCallerTest, CallsQueuedDuringABatchFollowItEvenWhenTheQueueIsReloaded) {
    post("a", true);
    // The callback looks at the last request when the first batch ends, so "then b" shows that the
    // second batch is already out by then.
    caller->executePostCalls({owner, [this] { heard.push_back("then " + endpointsOf(http->lastData())); }});
    post("b");
    // The stored queue still holds a, whose batch is open. If the reload queued it once more, the
    // next batch would be "ab"; if it dropped the callbacks, "b=2" would not be heard.
    reloadQueue();
    EXPECT_EQ(http->requests.size(), 1U);
    http->answer("[1]");
    http->answer("[2]");
    EXPECT_THAT(heard, ElementsAre("a=1", "then b", "b=2"));
    EXPECT_EQ(http->openCount(), 0U);
}

TEST_F(ServiceCallerTest, CallsMadeBeforeThereWasAnAccountMoveToIt) {
    post("a", true);
    storage->setActiveUser("ann");
    post("b");
    EXPECT_EQ(endpointsOnDisk(), "ab");
    http->answer("[1,2]");
    // The queue is empty for this user, so the calls were moved to the account and not copied.
    storage->setActiveUser("unidentified");
    EXPECT_EQ(endpointsOnDisk(), "");
}

TEST_F(ServiceCallerTest, ADirectCallIgnoresTheOfflineTestAndReportsUnusableAnswers) {
    isOffline = true;
    // With nothing to send, the callback still runs, with null, and no request is made:
    // requests[0] below is already the first direct call.
    caller->executePostCalls(noteAnswer("batch"));
    // The body false is valid JSON and goes to the answer callback, while an empty body, null and
    // text that is no JSON go to the error callback.
    for (const char* body : {"false", "", "null", "<html>"}) {
        caller->callAPI("single/initGame", {}, noteAnswer("init"), noteError("init"));
        http->answer(body);
    }
    EXPECT_THAT(heard, ElementsAre("batch=null", "init=false", "init failed", "init failed", "init failed"));
    EXPECT_EQ(http->requests[0].url, "http://game/single/initGame");
    // Missing params are sent as an empty object: %7B%7D is {}.
    EXPECT_EQ(http->requests[0].body, "data=%7B%7D");
}

TEST_F(ServiceCallerTest, ADirectCallGoesToTheDebugAddressOnlyWhenItIsSetAndPassed) {
    EXPECT_EQ(ServiceCaller::API_DEBUG_PATH, "");
    // The debug address is still empty here, so passing it falls back to API_PATH.
    caller->callAPI("a", {}, {}, {}, ServiceCaller::API_DEBUG_PATH);
    ServiceCaller::API_DEBUG_PATH = "http://debug";
    caller->callAPI("b");
    caller->callAPI("c", {}, {}, {}, ServiceCaller::API_DEBUG_PATH);
    ASSERT_EQ(http->requests.size(), 3U);
    EXPECT_EQ(http->requests[0].url, "http://game/a");
    EXPECT_EQ(http->requests[1].url, "http://game/b");
    EXPECT_EQ(http->requests[2].url, "http://debug/c");
}

TEST_F(ServiceCallerTest, APlainRequestHandsOverTheBodyAsItCameInEitherFormat) {
    std::vector<std::string> bodies;
    const Callback<void(const Bytes&)> note{
        owner, [&bodies](const Bytes& body) { bodies.emplace_back(body.begin(), body.end()); }};
    // An empty address sends nothing at all, so the requests counted further down are those of the
    // loop.
    ServiceCaller::call("", note, {}, "{}");
    EXPECT_EQ(http->requests.size(), 0U);
    for (const char* format : {"text", "binary"}) {
        ServiceCaller::call("http://relay", note, {}, Value::object({{"a", 1}}), {}, "POST", format);
        http->answer("[1]");
    }
    EXPECT_THAT(bodies, ElementsAre("[1]", "[1]"));
    ASSERT_EQ(http->requests.size(), 2U);
    EXPECT_EQ(http->requests[1].body, "a=1");
    EXPECT_EQ(http->requests[1].headers["Content-Type"], "application/x-www-form-urlencoded");
}

TEST_F(ServiceCallerTest, APlainRequestSendsItsBodyByWhatTheVariablesAre) {
    struct Case {
        const char* what;
        ServiceCaller::Variables variables;
        // Not compared for the byte array, whose bytes begin with a NUL and so cannot be held in a
        // C string.
        const char* body;
        const char* contentType; // "" for none.
    };
    const std::vector<Case> cases{
        {"text", Value("{\"a\":1}"), "{\"a\":1}", "application/json"},
        {"a byte array", ServiceCaller::ByteArray{std::string("\0\x01\xFFz", 4)}, "", "application/octet-stream"},
        {"an object", Value::object({{"a", 1}, {"b", "x y"}}), "a=1&b=x%20y", "application/x-www-form-urlencoded"},
        {"none", Value(), "", ""}};
    for (const auto& [what, variables, body, contentType] : cases) {
        ServiceCaller::call("http://relay", {}, {}, variables, {{"X-Tag", "t"}});
        ASSERT_FALSE(http->requests.empty()) << what;
        const HttpRequest& request = http->requests.back();
        const auto* bytes = std::get_if<ServiceCaller::ByteArray>(&variables);
        EXPECT_EQ(request.body, bytes ? bytes->bytes : std::string(body)) << what;
        EXPECT_EQ(request.method, "POST") << what;
        // The request is const and at() throws for a missing key, so the header is looked for
        // first.
        EXPECT_EQ(request.headers.contains("Content-Type") ? request.headers.at("Content-Type") : "", contentType)
            << what;
        EXPECT_EQ(request.headers.at("X-Tag"), "t") << what;
        http->answer("[]");
    }
}

TEST_F(ServiceCallerTest, SignsThePlainPayloadAndEnciphersBothWays) {
    ServiceCaller::USE_SIGNATURE = ServiceCaller::USE_CIPHER = true;
    ServiceCaller::KEY = "key";
    ServiceCaller::CIPHER_KEY = "\x01\x02";
    caller->callAPI("a", Value::list({1}), noteAnswer("a"));
    // The signed text is the user id, the payload and "null" run together. The signature is taken
    // before the payload is enciphered, or it would cover other bytes.
    EXPECT_EQ(http->requests[0].headers["SIGNATURE"], digest::hmacSha256("key", "ann[1]null"));
    // The payload is XORed with the repeated key and then put in Base64. For "[1]" that is 5B^01 =
    // 5A 'Z', 31^02 = 33 '3' and 5D^01 = 5C, the backslash.
    EXPECT_EQ(url::decodeForm(http->requests[0].body)["data"].toText(), base64::encode("Z3\\"));
    // XOR undoes itself, so the answer takes the same way back: 30^02 = 32 turns the 0 into a 2
    // and gives "[2]".
    http->answer(base64::encode("Z0\\"));
    EXPECT_THAT(heard, ElementsAre("a=[2]"));
}

TEST_F(ServiceCallerTest, AwayFromPhonesAFailedBatchIsRetriedAndThenOfferedToThePlayer) {
    restart(false);
    Action retry;
    ServiceCaller::showCallbackError = {owner, [&](Action given) { retry = given; }};
    post("a");
    // Three seconds are enough for a waiting retry to go out. The limit of ten keeps the loop
    // finite should the retries not stop.
    while (http->openCount() > 0 && http->requests.size() < 10) {
        http->fail();
        runtime().step(3 * FRAMES_PER_SECOND);
    }
    // The first sending and two retries. After that the caller hands a retry action to
    // showCallbackError and waits for it to be run.
    EXPECT_EQ(http->requests.size(), 3U);
    retry();
    http->answer("[1]");
    EXPECT_THAT(heard, ElementsAre("a=1"));
}

TEST_F(ServiceCallerTest, KeepsItsQueueInTheRecordItIsGivenAndRetriesUnlessMadeForAPhone) {
    Value record = Value::object();
    int flushes = 0;
    // Whether this is a phone is left out here, and the second request further down shows that the
    // default is to retry. The record and the counter are declared first so that they outlive the
    // caller.
    const auto own =
        make<ServiceCaller>(Callback<UserStorageRecord*()>(owner, [&] { return &record; }),
                            Action(owner, [&] { ++flushes; }), Callback<bool()>(owner, [] { return false; }));
    own->postAPI("a", {}, true);
    own->postAPI("b", {}, true);
    EXPECT_EQ(endpointsOf(record["callsQueue"]), "ab");
    EXPECT_EQ(flushes, 2);
    EXPECT_EQ(endpointsOnDisk(), "");

    // Without a list the queue stays as it is; with one, the list replaces it, and two calls
    // become one. Neither form sends anything or runs the callback.
    own->executePostsFromDisk(noteAnswer("disk"));
    EXPECT_EQ(own->queuedCallCount(), 2);
    own->executePostsFromDisk(noteAnswer("disk"), Value::list({Value::object({{"endpoint", "c"}})}));
    EXPECT_EQ(own->queuedCallCount(), 1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(http->requests.size(), 0U);

    own->executePostCalls();
    http->fail();
    runtime().step(3 * FRAMES_PER_SECOND);
    EXPECT_EQ(http->requests.size(), 2U);

    // Disposing empties the caller's own queue but leaves the record alone, and a later post is
    // ignored: the record and the number of flushes are what they were after the first two posts.
    own->dispose();
    EXPECT_FALSE(own->hasCallsInQueue());
    own->postAPI("d", {}, true);
    EXPECT_EQ(endpointsOf(record["callsQueue"]), "ab");
    EXPECT_EQ(flushes, 2);
}

// Four reports are tried and one passes. The first has no endpoint to go to, the second has a type
// containing the filtered "IAB", and the last comes after the switch is off.
TEST_F(ServiceCallerTest, RemoteReportsNeedTheSwitchAndAnEndpointAndPassTheFilter) {
    const Value report = Value::object({{"type", "Merge Error"}});
    LogUtil::REMOTE_LOGGING = true;
    LogUtil::logRemotely(report, "no endpoint");
    LogUtil::REMOTE_LOGGING_ENDPOINT = "http://log";
    LogUtil::REMOTE_ERRORS_FILTER = {"IAB"};
    LogUtil::logRemotely(Value::object({{"type", "IAB Products Failed"}}), "filtered");
    // The platform is told as everywhere else, from what the system says of itself.
    *services().device = {.systemText = "iPhone OS 17.2 iPad13,1"};
    LogUtil::logRemotely(report, "ann");
    LogUtil::REMOTE_LOGGING = false;
    LogUtil::logRemotely(report, "switched off");
    ASSERT_EQ(http->requests.size(), 1U);
    EXPECT_EQ(url::decodeForm(http->requests[0].body),
              Value::object({{"log", json::write(report)}, {"userId", "ann"}, {"platform", "iOS"}}));
}

} // namespace
} // namespace lumbrook
