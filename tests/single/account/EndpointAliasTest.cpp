/*
 * Plays against the test server with short endpoint names switched on, and checks both the names
 * sent and the effect on the server's own record.
 */
#include "core/service/ServiceCaller.h"
#include "single/controller/CallsMap.h"
#include "single/model/UserModel.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

using EndpointAliasTest = GameTest;

TEST_F(EndpointAliasTest, CallsUnderTheirShortNamesReachTheServerAndActThere) {
    start(3);
    // Start-up calls must be through first, or they could still change the coins read below.
    ASSERT_TRUE(stepUntil([] { return !Context::serviceCaller().hasCallsInQueue(); }, 6000));
    const std::string userId = Context::userModel().userId();
    const auto coins = [&] { return launch->server()->inspect(userId)["userData"]["coins"].toInt(); };
    const int coinsBefore = coins();

    CallsMap::USE_ENDPOINT_ALIASES = true;
    bool isAnswered = false;
    Context::callsMap().initGame({http, [&](const Value& answer) { isAnswered = answer["userData"].isObject(); }}, {});
    Context::callsMap().removeCoins(5);
    ASSERT_TRUE(stepUntil([&] { return isAnswered && !Context::serviceCaller().hasCallsInQueue(); }));

    EXPECT_EQ(http->count(CallsMap::aliasOf("single/initGame")), 1);
    EXPECT_GE(http->count(CallsMap::aliasOf("processCalls")), 1);
    // The call travels inside a processCalls batch, where its plain name must not appear either.
    EXPECT_EQ(http->count("removeCoins"), 0);
    // Read from the server, so it proves that the alias was understood there and not merely sent.
    EXPECT_EQ(coins(), coinsBefore - 5);
}

} // namespace
} // namespace lumbrook
