/*
 * Runs the client against a loopback server and checks which answers arrive, when and in what
 * order. Tests send requests, step frames to receive the answers, and compare the list in which a
 * callback notes each status and body. A failed request appears there as "0 ", with status 0 and
 * an empty body. The number of requests the server saw tells one that never left from one whose
 * answer was lost.
 */
#include "platform/net/CurlHttpClient.h"

#include "platform/net/Network.h"
#include "platform/runtime/Runtime.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace lumbrook {
namespace {

using testing::ElementsAre;

class CurlHttpClientTest : public testing::Test {
protected:
    static void respond(const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/moved")
            return response.set_redirect("/here");
        if (request.path == "/local")
            return response.set_redirect("file:///etc/hostname");
        response.status = request.path == "/missing" ? 404 : 200;
        // Echoing path, header and body in one string shows that each arrived; a header that was
        // not sent adds nothing.
        response.set_content(request.path + request.get_header_value("USERID") + request.body, "text/plain");
    }

    void send(HttpRequest request) {
        // Full URLs pass unchanged, so a test can also aim away from the server.
        if (request.url.starts_with('/'))
            request.url.insert(0, server.address());
        client->send(request, {owner, [this](const HttpResponse& response) {
                                   answers.push_back(fmt::format("{} {}", response.status, response.body));
                               }});
    }

    LoopbackServer server{respond};
    Runtime frames;
    Ref<Network> network = make<Network>();
    // Built from the network, which therefore has to be declared above it.
    Ref<HttpClient> client = make<CurlHttpClient>(network, CurlHttpClient::Pace::LockStep);
    Ref<Object> owner = make<Object>();
    std::vector<std::string> answers;
};

TEST_F(CurlHttpClientTest, InLockStepAnswersInTheNextFrameAndInOrder) {
    send({.url = "/post", .method = "POST", .headers = {{"USERID", "-me-"}}, .body = "body"});
    send({.url = "/missing"});
    send({.url = "/moved"});
    EXPECT_TRUE(answers.empty());
    frames.step();
    EXPECT_THAT(answers, ElementsAre("200 /post-me-body", "404 /missing", "200 /here"));
}

TEST_F(CurlHttpClientTest, RunningFreelyAnswersEveryRequestOnce) {
    client = make<CurlHttpClient>(network);
    send({.url = "/a"});
    send({.url = "/b"});
    // Running freely, answers may take several frames and come in either order, hence the loop and
    // the unordered match.
    while (answers.size() < 2)
        frames.step();
    // Further stepping gives a repeated answer the chance to show up.
    frames.step(10);
    EXPECT_THAT(answers, testing::UnorderedElementsAre("200 /a", "200 /b"));
}

TEST_F(CurlHttpClientTest, FailsUnsafeAndUnreachableRequests) {
    send({.url = "file:///etc/hostname"});
    send({.url = "/local"});
    send({.url = "/a", .headers = {{"USERID", "me\r\nAdmin: yes"}}});
    send({.url = "http://127.0.0.1:1/"});
    EXPECT_TRUE(answers.empty());
    frames.step();
    EXPECT_THAT(answers, ElementsAre("0 ", "0 ", "0 ", "0 "));
    // Just "/local" got through, and its redirect to a file was not followed. The header value
    // with a line break was refused before sending.
    EXPECT_EQ(server.requests().size(), 1U);
}

TEST_F(CurlHttpClientTest, ADownNetworkSendsNothingAndALossyOneLosesTheAnswer) {
    int changes = 0;
    network->on(Event::CHANGE, owner.get(), [&] { ++changes; });
    for (const auto condition : {Network::Condition::Down, Network::Condition::Lossy, Network::Condition::Up}) {
        network->setCondition(condition);
        send({.url = "/a"});
        frames.step();
    }
    EXPECT_THAT(answers, ElementsAre("0 ", "0 ", "200 /a"));
    // The lossy request did reach the server, though its caller sees the same "0 " as when the
    // network is down.
    EXPECT_EQ(server.requests().size(), 2U);
    // Three settings bring two events, so listeners can't expect one for each call.
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace lumbrook
