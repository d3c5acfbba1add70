/*
 * Checks when the push and the local notification service are asked for permission and when the
 * device is registered with them. The test's fakes report a state that it sets and count the
 * requests and registrations; setUpWith puts fresh ones in place and runs the set-up once. To play
 * a permission change, a test sets the new state first and dispatches the event second, since the
 * permission is checked again when the event comes.
 */
#include "single/controller/startup/NotificationSetup.h"

#include "platform/services/NotificationService.h"
#include "support/GameTest.h"

namespace lumbrook {
namespace {

/// Reports the state that the test gives it, and counts what it is asked to do.
template <class Service>
class StatedService : public Service {
public:
    // Read at every call of permission, so changing it takes effect at once, also on a service
    // already set up.
    std::string state;
    int requests = 0;
    int registrations = 0;

    std::string permission() const override { return state; }
    void requestPermission() override { ++requests; }
    void registerDevice() override { ++registrations; }
};

class FakeLocal : public StatedService<LocalNotificationService> {
public:
    void configure(const NotificationChannel&) override {}
    void schedule(const LocalNotification&) override {}
    void cancel(int) override {}
};

class FakePush : public StatedService<PushService> {
public:
    bool supports(std::string_view service) const override { return service == "onesignal"; }
    void configure(const Configuration&) override {}
    bool canSendTags() const override { return false; }
    void sendTags(const std::map<std::string, std::string>&) override {}
};

class NotificationSetupTest : public GameTest {
protected:
    // The game has to be running before setUpWith exchanges its services.
    void SetUp() override { start(); }

    /// Runs the set-up as a first data load does, on services that report these states.
    void setUpWith(std::string pushState, std::string localState, bool isFirstSession = true) {
        // New fakes for every call, so the counters begin at 0 and no listener of an earlier round
        // is attached.
        services().push = push = make<FakePush>();
        services().notifications = local = make<FakeLocal>();
        push->state = std::move(pushState);
        local->state = std::move(localState);
        // Both flags are static and keep their values between rows. Left alone, ASKED_FOR_NOTIFY
        // would still be true from a row that asked, and the next row that asks nothing would
        // fail.
        SetupMap::FIRST_SESSION = isFirstSession;
        SetupMap::ASKED_FOR_NOTIFY = false;
        NotificationSetup::initNotifications();
    }

    Ref<FakePush> push;
    Ref<FakeLocal> local;
};

TEST_F(NotificationSetupTest, EachReportedStateLeadsToItsAction) {
    struct Case {
        const char* push;
        const char* local;
        bool isFirstSession;
        // The last four numbers of a row, in this order. In "provisional", "denied", true, 0, 1,
        // 0, 0 the local service is asked once and nothing is registered.
        int pushRequests, localRequests, pushRegistrations, localRegistrations;
    };
    // The states are matched letter by letter: "Authorised" and "NOT_DETERMINED" count as unknown,
    // so that row expects nothing to happen.
    const Case cases[] = {
        {"authorised", "authorised", true, 0, 0, 1, 1},
        // One dialog in a run: the push one comes first, and the local check then only registers a granted permission.
        {"not_determined", "not_determined", true, 1, 0, 0, 0},
        {"denied", "denied", true, 1, 0, 0, 0},
        {"not_determined", "authorised", true, 1, 0, 0, 1},
        // A state of neither list is left alone.
        {"provisional", "not_determined", true, 0, 1, 0, 0},
        {"provisional", "denied", true, 0, 1, 0, 0},
        {"provisional", "provisional", true, 0, 0, 0, 0},
        {"Authorised", "NOT_DETERMINED", true, 0, 0, 0, 0},
        // After the first session nothing is asked.
        {"not_determined", "denied", false, 0, 0, 0, 0},
        {"denied", "authorised", false, 0, 0, 0, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("push {}, local {}, first session {}", row.push, row.local, row.isFirstSession));
        setUpWith(row.push, row.local, row.isFirstSession);
        EXPECT_EQ(push->requests, row.pushRequests);
        EXPECT_EQ(local->requests, row.localRequests);
        EXPECT_EQ(push->registrations, row.pushRegistrations);
        EXPECT_EQ(local->registrations, row.localRegistrations);
        // The flag must say exactly whether a dialog was asked for by either service.
        EXPECT_EQ(SetupMap::ASKED_FOR_NOTIFY, row.pushRequests + row.localRequests > 0);
    }
}

TEST_F(NotificationSetupTest, AGrantedPushPermissionRegistersWithoutARestart) {
    setUpWith("not_determined", "not_determined");
    push->state = "authorised";
    push->dispatch(NotificationService::PERMISSION_CHANGED);
    push->dispatch(NotificationService::PERMISSION_CHANGED); // The listener went with the first change.
    EXPECT_EQ(push->registrations, 1);
    // The change leads to a registration and not to a second dialog.
    EXPECT_EQ(push->requests, 1);
}

TEST_F(NotificationSetupTest, ADeniedPushPermissionWaitsForTheLocalServicesChange) {
    // A denied push state asks once as well, but leaves the push service without a listener that
    // registers it.
    setUpWith("denied", "denied");
    push->state = local->state = "authorised";
    push->dispatch(NotificationService::PERMISSION_CHANGED);
    // Both services could register by now, yet the push service's event alone moves neither.
    EXPECT_EQ(push->registrations + local->registrations, 0);

    // Sent twice to show that the listener acts once; a lasting one would register twice.
    local->dispatch(NotificationService::PERMISSION_CHANGED);
    local->dispatch(NotificationService::PERMISSION_CHANGED);
    EXPECT_EQ(local->registrations, 1);
    EXPECT_EQ(push->registrations, 0);
}

TEST_F(NotificationSetupTest, ALocalPermissionAskedForIsCheckedAgainWhenItChanges) {
    // An unlisted push state opens no dialog, which leaves the one of this run to the local
    // service.
    setUpWith("provisional", "denied");
    local->state = "authorised";
    local->dispatch(NotificationService::PERMISSION_CHANGED);
    EXPECT_EQ(local->registrations, 1);
    // The second check finds "authorised" and registers; the one request is still that of the
    // set-up.
    EXPECT_EQ(local->requests, 1);
}

} // namespace
} // namespace lumbrook
