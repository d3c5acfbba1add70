/*
 * Opens system alerts in a running game and checks their layout, what their buttons do and which
 * of them comes first. The helpers open an alert, step through its slide and compare its parts
 * with the LayoutManager's entries. The tests share the game's pop-up manager, so alerts are
 * mostly closed and slid out before the next one opens. Retries wait for frames and service
 * answers come through a dispatcher, so the tests set the timing of both by stepping and
 * dispatching.
 */
#include "core/events/ServiceEvent.h"
#include "core/managers/LayoutManager.h"
#include "core/service/ServiceCaller.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/net/Network.h"
#include "platform/services/UrlOpener.h"
#include "single/controller/Navigation.h"
#include "single/view/GameApp.h"
#include "single/view/alerts/system/IDFAConsentAlert.h"
#include "single/view/alerts/system/ServerErrorAlert.h"
#include "single/view/alerts/system/UpdateAppAlert.h"
#include "single/view/screens/StartScreen.h"
#include "support/LevelScreenTest.h"

namespace lumbrook {
namespace {

constexpr int SLIDE_FRAMES = 25; // An alert has come or gone by then.
// The board for the logout test; the other tests here play no level.
const std::vector<std::string> ROWS{"1 1 2 2 3 3 3 2 2 1 1", "1 1 2 3 3 3 3 2 1 1"};

using SystemAlertsTest = LevelScreenTest;

/// The alert on top, once it has slid in.
Ref<Panel> openAndSettle(OpenAlertEvent::Type id, InitObj data = {}) {
    openAlert(id, std::move(data));
    runtime().step(SLIDE_FRAMES);
    // Takes the last panel in the manager's list, whatever its class, and gives null when the list
    // is empty.
    return Context::popUpManager().panels().empty() ? nullptr : Context::popUpManager().panels().back();
}

/// The pictures of a pop-up besides its frame.
std::vector<Ref<Image>> pictures(const Panel& panel) {
    std::vector<Ref<Image>> found;
    for (const auto& child : panel.children()) {
        // The frame is told from the other images by its name. Only direct children are looked at,
        // so images nested deeper do not count.
        if (const auto image = as<Image>(child); image && child->name != "support")
            found.push_back(image);
    }
    return found;
}

/// A button's skin reaches a little beyond its box, for its shade.
void expectCentred(const DisplayObject& object, std::string_view key, double tolerance) {
    // Comparing centres forgives an even overhang: 4 units more on both sides move the centre by
    // 0, and 4 on one side alone move it by 2, still within a tolerance of 3.
    const Point expected = LayoutManager::askRectangle(key).center();
    EXPECT_NEAR(object.bounds().center().x, expected.x, tolerance) << key;
    EXPECT_NEAR(object.bounds().center().y, expected.y, tolerance) << key;
}

/// The object's top left corner stands where its entry says.
void expectPlaced(const DisplayObject& object, std::string_view key) {
    constexpr double tolerance = 0.01;
    const Point expected = LayoutManager::askPoint(key);
    // Measures the corner of the bounds instead of the object's own x and y, which a pivot would
    // shift. The size is not checked.
    EXPECT_NEAR(object.bounds().x, expected.x, tolerance) << key;
    EXPECT_NEAR(object.bounds().y, expected.y, tolerance) << key;
}

std::vector<std::string> texts(const Panel& panel) {
    std::vector<std::string> found;
    // Keeps the order of the children and leaves out text held deeper in the panel.
    for (const auto& child : panel.children()) {
        if (const auto field = as<TextField>(child))
            found.push_back(field->text());
    }
    return found;
}

TEST_F(SystemAlertsTest, TheOfflineFrameHoldsTheBearAndLendsItselfToTheConsentAlert) {
    start(3);
    const struct {
        OpenAlertEvent::Type id;
        InitObj data;
        // Chooses the branch below: true asks for exactly one picture besides the frame, false for
        // none.
        bool bear;
    } cases[] = {{OpenAlertEvent::OFFLINE_ALERT, {}, true},
                 {OpenAlertEvent::IDFA_CONSENT_ALERT, {}, false},
                 {OpenAlertEvent::IDFA_CONSENT_ALERT, IDFAConsentAlert::Data{.fyi = true}, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.id.name));
        const auto alert = openAndSettle(each.id, each.data);
        ASSERT_TRUE(alert);
        // All three cases are measured against the offline alert's entries, so the consent alert
        // passes only while it stands in the same frame.
        EXPECT_EQ(alert->childByName("support")->bounds(), LayoutManager::askRectangle("OfflineAlert.support"));
        expectCentred(*alert->childByName("okButton"), "OfflineAlert.okButton", 3);
        const auto found = pictures(*alert);
        if (each.bear) {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0]->texture(), ViewBuilder::texture("panels/sad"));
            // The bear's place comes from the NoCurrencyAlert layout, although the frame and the
            // button follow OfflineAlert.
            expectPlaced(*found[0], "NoCurrencyAlert.icon");
            // The bear stands clear of the frame's title and button.
            EXPECT_FALSE(found[0]->bounds().intersects(alert->childByName("okButton")->bounds()));
        } else {
            EXPECT_THAT(found, testing::IsEmpty());
        }
        // Closing and stepping out the slide lets the next case measure its own alert instead of
        // this one.
        Context::popUpManager().closeAllPanels();
        runtime().step(SLIDE_FRAMES);
    }

    const auto update = openAndSettle(OpenAlertEvent::UPDATE_APP_ALERT);
    ASSERT_TRUE(update);
    // The update alert, opened without data, is expected in the server error's frame, not in the
    // offline one.
    EXPECT_EQ(update->childByName("support")->bounds(), LayoutManager::askRectangle("ServerErrorAlert.support"));
    EXPECT_THAT(pictures(*update), testing::IsEmpty());
}

TEST_F(SystemAlertsTest, TheButtonsCloseRetryAndOpenAsTheySay) {
    start(3);
    ASSERT_TRUE(stepUntil([] { return !Context::serviceCaller().hasCallsInQueue(); }, 6000));
    // The purchase failure shows its code.
    auto alert = openAndSettle(OpenAlertEvent::SERVER_ERROR_ALERT,
                               ServerErrorData{.error = "alert_serverError_purchase", .errorParams = {9003}});
    ASSERT_TRUE(alert);
    EXPECT_THAT(texts(*alert), testing::Contains(lang("alert_serverError_purchase", 9003)));
    // Guards the check above: if lang() dropped its parameter, both sides would still agree, on a
    // text without the code.
    EXPECT_THAT(lang("alert_serverError_purchase", 9003), testing::HasSubstr("9003"));
    Context::popUpManager().closeAllPanels();
    runtime().step(SLIDE_FRAMES);

    // A simple error closes at once and retries ten frames later.
    int retries = 0;
    alert = openAndSettle(
        OpenAlertEvent::SERVER_ERROR_ALERT,
        ServerErrorData{.error = "alert_serverError_gameData", .callback = {http, [&retries] { ++retries; }}});
    tap("okButton");
    EXPECT_TRUE(alert->isClosing());
    // Nine frames and then one more check the delay from both sides: 0 retries after the ninth, 1
    // after the tenth.
    runtime().step(9);
    EXPECT_EQ(retries, 0);
    runtime().step(1);
    EXPECT_EQ(retries, 1);
    runtime().step(SLIDE_FRAMES);

    // A notice without an address only closes; a recommended update opens the platform's store page.
    const std::string before = services().urlOpener->lastOpened();
    alert = openAndSettle(OpenAlertEvent::UPDATE_APP_ALERT,
                          UpdateAppAlert::Data{.type = UpdateAppAlert::NOTIFICATION_TYPE,
                                               .notification = {.title = "Hello", .message = "News", .button = "OK"}});
    tap("updateButton");
    EXPECT_TRUE(alert->isClosing());
    // The opener remembers its last address, so an unchanged value, not an empty one, shows that
    // nothing was opened.
    EXPECT_EQ(services().urlOpener->lastOpened(), before);
    runtime().step(SLIDE_FRAMES);
    alert = openAndSettle(OpenAlertEvent::UPDATE_APP_ALERT);
    // Without data the alert offers the recommended update, whose button has a name of its own;
    // the notice above used updateButton.
    tap("softUpdateButton");
    EXPECT_TRUE(alert->isClosing());
    EXPECT_EQ(services().urlOpener->lastOpened(), Context::config()["GOOGLE_STORE_URL"].toText());
    runtime().step(SLIDE_FRAMES);

    // Offline, the social button turns into the offline error.
    services().network->setCondition(Network::Condition::Down);
    // Setting the network down is not taken as enough: the test steps until the game itself counts
    // as offline, since the button's outcome depends on that.
    ASSERT_TRUE(stepUntil([] { return !Context::isOnline(); }));
    // Clears whatever may have opened during the wait, so that the connect alert is the one on
    // top.
    Context::popUpManager().closeAllPanels();
    runtime().step(SLIDE_FRAMES);
    alert = openAndSettle(OpenAlertEvent::CONNECT_ALERT);
    ASSERT_TRUE(alert->childByName("closeSupport"));
    expectPlaced(*alert->childByName("closeSupport"), "ConnectAlert.closeSupport");
    tap("facebookButton");
    runtime().step(SLIDE_FRAMES);
    // After the slide's frames the alert may be closing still or already off its parent; either
    // counts as closed.
    EXPECT_TRUE(alert->isClosing() || !alert->parent());
    const auto error = Context::popUpManager().getPanel<ServerErrorAlert>();
    ASSERT_TRUE(error);
    EXPECT_THAT(texts(*error), testing::Contains(lang("alert_serverError_offline")));
}

TEST_F(SystemAlertsTest, LoggingOutOfARunningLevelEndsItWithoutItsPanels) {
    play(ROWS);
    openAndSettle(OpenAlertEvent::LOGOUT_ALERT);
    tap("logoutButton");
    EXPECT_FALSE(game().started());
    ASSERT_TRUE(reachScreen(GameApp::START_SCREEN));
    // Sixty more frames give a late panel of the ended level time to appear, which a check right
    // on arrival would miss.
    runtime().step(60);
    EXPECT_THAT(openPanels(), testing::IsEmpty());
}

TEST_F(SystemAlertsTest, AHeldErrorStaysUntilABatchIsAnswered) {
    start(3);
    // The calls of the start are through first, so that only the test's own answers come in.
    ASSERT_TRUE(stepUntil([] { return !Context::serviceCaller().hasCallsInQueue(); }, 6000));
    int retries = 0;
    const ServerErrorData held{
        .error = "alert_serverError_service", .callback = {http, [&retries] { ++retries; }}, .holdTillSuccess = true};
    ServerErrorAlert::openOnce(held);
    // The same error opened twice must leave one alert, not a stack of two.
    ServerErrorAlert::openOnce(held);
    ASSERT_EQ(openPanels().size(), 1u);
    const auto alert = Context::popUpManager().getPanel<ServerErrorAlert>();
    const auto button = as<Button>(alert->childByName("okButton"));

    button->action();
    // The retry comes within ten frames, but a held alert stays open, with its button disabled
    // until an answer comes in.
    runtime().step(10);
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(button->isEnabled());
    // An event without a response gives the button back and leaves the alert open, so the player
    // can retry. The next one carries a list, and even an empty list closes the alert.
    ServiceCaller::callbackDispatcher().dispatch(ServiceEvent::ON_RESPONSE);
    EXPECT_TRUE(button->isEnabled() && !alert->isClosing());
    ServiceCaller::callbackDispatcher().dispatch(ServiceEvent::ON_RESPONSE, {.response = Value::list()});
    EXPECT_TRUE(alert->isClosing());

    ServerErrorAlert::openOnce({.type = ServerErrorAlert::FATAL_ERROR, .error = "alert_serverError_service"});
    // Closing a fatal error asks the stage to exit, whereas the held one simply went away.
    Context::popUpManager().getPanel<ServerErrorAlert>()->close();
    EXPECT_TRUE(currentStage().isExitRequested());
}

TEST_F(SystemAlertsTest, AForcedUpdateComesBeforeANoticeAndCannotBeClosed) {
    start(3);
    // Both the required version and the notice are set before the move to the map, so the two
    // compete for the same moment.
    SetupMap::MIN_REQUIRED_VERSION = "v15.0.58";
    SetupMap::NOTIFICATION = Value::object({{"title", "Hello"}});
    Context::root().startScreen().moveToMap();
    runtime().step(60);

    const auto alert = Context::popUpManager().getPanel<UpdateAppAlert>();
    ASSERT_TRUE(alert);
    as<Button>(alert->childByName("updateButton"))->action();
    // The button's action leaves the forced alert standing, unlike the notice and the recommended
    // update, which close on theirs.
    EXPECT_FALSE(alert->isClosing());
    // The notice is still stored, so it has not been used up while the forced update stands before
    // it.
    EXPECT_TRUE(SetupMap::NOTIFICATION);
}

} // namespace
} // namespace lumbrook
