/*
 * Sets up push first and local notifications second, then sees to the permission for each. A check
 * registers the device when permission is there, and otherwise goes through askOnce(), which both
 * services share, so the player meets one request at most. When the watched service reports a
 * change, the check runs again. sendTags() depends on the push setup having succeeded.
 */
#include "single/controller/startup/NotificationSetup.h"

#include "core/utils/DisplayUtil.h"
#include "platform/runtime/Log.h"
#include "platform/services/NotificationService.h"
#include "platform/services/Services.h"
#include "single/controller/Context.h"
#include "single/controller/SetupMap.h"
#include "single/model/UserModel.h"

namespace lumbrook {

namespace {

constexpr const char* PUSH_SERVICE = "onesignal";

} // namespace

void NotificationSetup::initNotifications() {
    const NotificationChannel channel{"Fizzlewick", "Fizzlewick Channel"};
    // Without notifications the game goes on as it is; neither service may stop the other.
    try {
        // A build without a push service, or with one that doesn't support this provider, skips
        // the block, and _isPushConfigured stays false.
        if (const auto& push = services().push; push && push->supports(PUSH_SERVICE)) {
            push->configure({.service = PUSH_SERVICE,
                             .appId = Context::config()["ONE_SIGNAL_APP_ID"].toText(),
                             .channel = channel,
                             .showWhileActive = true});
            // Set before the check, so tags can still be sent if checkPush() throws.
            _isPushConfigured = true;
            checkPush();
        }
    } catch (const std::exception& error) {
        logWarning("Push notifications could not be set up: {}", error.what());
    }
    try {
        if (const auto& local = services().notifications) {
            local->configure(channel);
            checkLocal();
        }
    } catch (const std::exception& error) {
        logWarning("Local notifications could not be set up: {}", error.what());
    }
}

void NotificationSetup::sendTags() {
    if (!_isPushConfigured || !services().push->canSendTags())
        return;
    services().push->sendTags({{"isBuyer", Value(SetupMap::IS_BUYER).toText()},
                               {"maxLevel", std::to_string(Context::userModel().maxCompletedLevel())},
                               {"platform", std::string(DisplayUtil::getPlatform())}});
}

void NotificationSetup::checkPush() {
    PushService& push = *services().push;
    const std::string state = push.permission();
    if (state == NotificationService::AUTHORISED)
        push.registerDevice();
    else if (state == NotificationService::NOT_DETERMINED)
        askOnce(push, &push, &checkPush);
    else if (state == NotificationService::DENIED)
        askOnce(push, services().notifications.get(), &checkLocal);
}

void NotificationSetup::checkLocal() {
    LocalNotificationService& local = *services().notifications;
    const std::string state = local.permission();
    if (state == NotificationService::AUTHORISED)
        local.registerDevice();
    else if (state == NotificationService::NOT_DETERMINED || state == NotificationService::DENIED)
        askOnce(local, &local, &checkLocal);
}

void NotificationSetup::askOnce(NotificationService& asked, NotificationService* watched, void (*check)()) {
    // The order matters: outside the first session the exchange isn't reached, so ASKED_FOR_NOTIFY
    // stays as it was. Inside it, the first call finds false, sets true and goes on; later calls
    // return here.
    if (!SetupMap::FIRST_SESSION || std::exchange(SetupMap::ASKED_FOR_NOTIFY, true))
        return;
    if (watched) {
        Object* owner = &Context::dispatcher();
        // Listens before asking, so that an answer given during the request isn't missed. The
        // handler removes itself and thus runs once; if permission is still lacking, the check
        // ends in askOnce(), which now returns at once.
        watched->on(NotificationService::PERMISSION_CHANGED, owner, [=] {
            watched->off(NotificationService::PERMISSION_CHANGED, owner);
            check();
        });
    }
    asked.requestPermission();
}

} // namespace lumbrook
