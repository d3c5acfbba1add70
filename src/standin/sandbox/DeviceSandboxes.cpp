/*
 * Answers for the phone's sign-in, tracking, rating and notification services by putting questions
 * to the player through the shared host. Tracking and notifications go through one consent path: a
 * remembered answer settles the matter at once, and otherwise the host asks and remembers. Both
 * notification services use the same topic, so an answer given to one also decides the permission
 * of the other. Sign-in and rating remember nothing and ask at every call.
 */
#include "standin/sandbox/DeviceSandboxes.h"

#include "platform/runtime/Runtime.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/Services.h"
#include "standin/sandbox/SandboxHost.h"

namespace lumbrook::standin {

namespace {

constexpr const char* TRACKING = "tracking";
constexpr const char* NOTIFICATIONS = "notifications";
constexpr int CANCELLED = 1001; // The code of a sign-in that the player called off.

/// Unset while the player has not been asked.
std::optional<bool> consent(const SandboxHost& host, const std::string& topic) {
    // Off iOS this comes before the memory is looked at, so even a remembered refusal has no
    // effect there.
    if (services().device->platform != "iOS")
        return true;
    const Value& answer = host.recall(topic);
    return answer.isNone() ? std::nullopt : std::optional(answer.toBool());
}

/// Asks only the first time, like the system, and runs `onSettled` in a later frame either way.
void askForConsent(SandboxHost& host, Question question, const Action& onSettled) {
    // A refusal has a value as well, so it counts as settled and brings up no second question.
    if (consent(host, question.topic).has_value()) {
        runtime().post(onSettled);
        return;
    }
    // Callers leave the choices out, so that the ids here and the test for "allow" below stay in
    // step.
    question.choices = {{"allow", "Allow"}, {"deny", "Don't allow"}};
    // The topic is copied into the callback because the question itself is moved away further
    // down.
    const auto onChoice = [&host, topic = question.topic, onSettled](const std::string& choice) {
        // The answer has to be stored before onSettled runs, since the callbacks read it back
        // through consent().
        host.remember(topic, choice == "allow");
        onSettled();
    };
    host.ask(std::move(question), {&host, onChoice});
}

std::string notificationPermission(const SandboxHost& host) {
    // Three outcomes: no answer yet gives NOT_DETERMINED, a remembered true AUTHORISED and a
    // remembered false DENIED.
    const std::optional<bool> isAllowed = consent(host, NOTIFICATIONS);
    if (!isAllowed.has_value())
        return NotificationService::NOT_DETERMINED;
    return *isAllowed ? NotificationService::AUTHORISED : NotificationService::DENIED;
}

// PERMISSION_CHANGED is dispatched even when the answer was settled long ago, so a listener gets a
// reply to every request. Only the service that was asked dispatches it.
void askToNotify(SandboxHost& host, NotificationService& service) {
    askForConsent(host,
                  {.topic = NOTIFICATIONS,
                   .title = "Allow notifications?",
                   .message = "A phone would tell you when your lives are full. Here nothing is ever shown."},
                  {&service, [&service] { service.dispatch(NotificationService::PERMISSION_CHANGED); }});
}

} // namespace

void AppleSignInSandbox::signIn() {
    // Anything but "allow" ends as an error with code 1001, which includes the back key, as that
    // chooses "cancel".
    const auto onChoice = [this](const std::string& choice) {
        if (choice == "allow")
            dispatch(AppleSignInEvent::SUCCESS, {.user = "sandbox.apple.user",
                                                 .identityToken = "sandbox.identity",
                                                 .authorizationCode = "sandbox.code"});
        else
            dispatch(AppleSignInEvent::ERROR, {.errorId = CANCELLED, .errorText = "The sign-in was cancelled."});
    };
    _host->ask({.topic = "apple",
                .title = "Sign in",
                .message = "This stands in for the phone's own sign-in. No real account is used.",
                .choices = {{"allow", "Sign in"}, {"cancel", "Cancel"}}},
               {this, onChoice});
}

void TrackingSandbox::requestAuthorisation(Callback<void(const std::string&)> onStatus) {
    // Comparing the optional with true makes an unset answer count as denied, just like a refusal.
    askForConsent(*_host,
                  {.topic = TRACKING,
                   .title = "Allow tracking?",
                   .message = "A phone would share its advertising identifier. Here the identifier is made up."},
                  {this, [this, onStatus] { onStatus(consent(*_host, TRACKING) == true ? AUTHORISED : DENIED); }});
}

void TrackingSandbox::requestIdentifier(Callback<void(const AdvertisingIdentifier&)> onIdentifier) {
    // Never asks: while the player has not been asked on iOS, the result is an empty id with
    // tracking limited. The consent is read now, so an answer given before the callback runs does
    // not change it.
    const bool isAllowed = consent(*_host, TRACKING) == true;
    const AdvertisingIdentifier identifier{.id = isAllowed ? "5a4db0c5-0000-4000-8000-000000000001" : "",
                                           .isLimitAdTracking = !isAllowed};
    runtime().post({this, [onIdentifier, identifier] { onIdentifier(identifier); }});
}

void RatingSandbox::requestRating() {
    // The empty callback drops the answer, so the caller never learns what was chosen.
    _host->ask({.topic = "rating",
                .title = "Enjoying Lumbrook?",
                .message = "This stands in for the store's rating prompt. Nothing is sent to any store.",
                .choices = {{"allow", "Five stars"}, {"cancel", "Not now"}}},
               {});
}

std::string LocalNotificationSandbox::permission() const {
    return notificationPermission(*_host);
}

void LocalNotificationSandbox::requestPermission() {
    askToNotify(*_host, *this);
}

std::string PushSandbox::permission() const {
    return notificationPermission(*_host);
}

void PushSandbox::requestPermission() {
    askToNotify(*_host, *this);
}

} // namespace lumbrook::standin
