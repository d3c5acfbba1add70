#include "core/events/ServiceEvent.h"
#include "core/service/ServiceCaller.h"
#include "platform/display/Stage.h"
#include "single/view/GameApp.h"
#include "single/view/alerts/system/ServerErrorAlert.h"
#include "single/view/alerts/system/UpdateAppAlert.h"
#include "single/view/screens/StartScreen.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

using SystemAlertsTest = GameTest;

TEST_F(SystemAlertsTest, AHeldErrorStaysUntilABatchIsAnswered) {
    start(3);
    // The calls of the start are through first, so that only the test's own answers come in.
    ASSERT_TRUE(stepUntil([] { return !Context::serviceCaller().hasCallsInQueue(); }, 6000));
    int retries = 0;
    const ServerErrorData held{
        .error = "alert_serverError_service", .callback = {http, [&retries] { ++retries; }}, .holdTillSuccess = true};
    ServerErrorAlert::openOnce(held);
    ServerErrorAlert::openOnce(held);
    ASSERT_EQ(openPanels().size(), 1u);
    const auto alert = Context::popUpManager().getPanel<ServerErrorAlert>();
    const auto button = as<Button>(alert->childByName("okButton"));

    button->action();
    runtime().step(10);
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(button->isEnabled());
    ServiceCaller::callbackDispatcher().dispatch(ServiceEvent::ON_RESPONSE);
    EXPECT_TRUE(button->isEnabled() && !alert->isClosing());
    ServiceCaller::callbackDispatcher().dispatch(ServiceEvent::ON_RESPONSE, {.response = Value::list()});
    EXPECT_TRUE(alert->isClosing());

    ServerErrorAlert::openOnce({.type = ServerErrorAlert::FATAL_ERROR, .error = "alert_serverError_service"});
    Context::popUpManager().getPanel<ServerErrorAlert>()->close();
    EXPECT_TRUE(currentStage().isExitRequested());
}

TEST_F(SystemAlertsTest, AForcedUpdateComesBeforeANoticeAndCannotBeClosed) {
    start(3);
    SetupMap::MIN_REQUIRED_VERSION = "v15.0.58";
    SetupMap::NOTIFICATION = Value::object({{"title", "Hello"}});
    Context::root().startScreen().moveToMap();
    runtime().step(60);

    const auto alert = Context::popUpManager().getPanel<UpdateAppAlert>();
    ASSERT_TRUE(alert);
    as<Button>(alert->childByName("updateButton"))->action();
    EXPECT_FALSE(alert->isClosing());
    EXPECT_TRUE(SetupMap::NOTIFICATION);
}

} // namespace
} // namespace lumbrook
