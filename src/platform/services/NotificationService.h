#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <map>
#include <string>

namespace lumbrook {

struct NotificationChannel {
    std::string id;
    std::string name;
};

/// What local and push notifications share: the player's permission to show them.
class NotificationService : public EventDispatcher {
public:
    static constexpr EventType<Event> PERMISSION_CHANGED{"permissionChanged"};
    // The states that both services report. A device may report others, such as a provisional permission.
    static constexpr const char* AUTHORISED = "authorised";
    static constexpr const char* NOT_DETERMINED = "not_determined";
    static constexpr const char* DENIED = "denied";

    /// One of the states above, or another that the device has.
    virtual std::string permission() const = 0;
    /// Asks the player; PERMISSION_CHANGED follows in a later frame.
    virtual void requestPermission() = 0;
    /// Starts delivery, once permission was given.
    virtual void registerDevice() = 0;
};

struct LocalNotification {
    int id = 0;
    std::string alert;
    std::string title;
    std::string body;
    std::string largeIcon;
    double delaySeconds = 0;
};

/// Notifications that the device itself shows at a set time.
class LocalNotificationService : public NotificationService {
public:
    virtual void configure(const NotificationChannel& channel) = 0;
    virtual void schedule(const LocalNotification& notification) = 0;
    virtual void cancel(int id) = 0;
};

/// Notifications sent by a hosted push service, which picks its audience by tags.
class PushService : public NotificationService {
public:
    struct Configuration {
        std::string service;
        std::string appId;
        NotificationChannel channel;
        bool showWhileActive = false;
    };

    virtual bool supports(std::string_view service) const = 0;
    virtual void configure(const Configuration& configuration) = 0;
    virtual bool canSendTags() const = 0;
    virtual void sendTags(const std::map<std::string, std::string>& tags) = 0;
};

} // namespace lumbrook
