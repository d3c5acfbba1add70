#pragma once

#include "platform/services/AppleSignInService.h"
#include "platform/services/NotificationService.h"
#include "platform/services/RatingService.h"
#include "platform/services/TrackingService.h"

/// The small services of the phone itself. As on phones, only iOS asks before it tracks or notifies.
namespace lumbrook::standin {

class SandboxHost;

/// Topic "apple": allow, cancel.
class AppleSignInSandbox : public AppleSignInService {
public:
    explicit AppleSignInSandbox(Ref<SandboxHost> host) : _host(std::move(host)) {}

    void signIn() override;

private:
    Ref<SandboxHost> _host;
};

/// Topic "tracking": allow, deny.
class TrackingSandbox : public TrackingService {
public:
    explicit TrackingSandbox(Ref<SandboxHost> host) : _host(std::move(host)) {}

    void requestAuthorisation(Callback<void(const std::string&)> onStatus) override;
    void requestIdentifier(Callback<void(const AdvertisingIdentifier&)> onIdentifier) override;

private:
    Ref<SandboxHost> _host;
};

/// Topic "rating": allow, cancel.
class RatingSandbox : public RatingService {
public:
    explicit RatingSandbox(Ref<SandboxHost> host) : _host(std::move(host)) {}

    void requestRating() override;

private:
    Ref<SandboxHost> _host;
};

/// Topic "notifications": allow, deny. It keeps what is scheduled but shows nothing: a phone shows these only while
/// the game is closed.
class LocalNotificationSandbox : public LocalNotificationService {
public:
    explicit LocalNotificationSandbox(Ref<SandboxHost> host) : _host(std::move(host)) {}

    std::string permission() const override;
    void requestPermission() override;
    void registerDevice() override {}
    void configure(const NotificationChannel&) override {}
    void schedule(const LocalNotification& notification) override { _scheduled[notification.id] = notification; }
    void cancel(int id) override { _scheduled.erase(id); }

    const std::map<int, LocalNotification>& scheduled() const { return _scheduled; }

private:
    Ref<SandboxHost> _host;
    std::map<int, LocalNotification> _scheduled;
};

/// A push service that never pushes. It shares its permission with the local notifications.
class PushSandbox : public PushService {
public:
    explicit PushSandbox(Ref<SandboxHost> host) : _host(std::move(host)) {}

    std::string permission() const override;
    void requestPermission() override;
    void registerDevice() override { _isRegistered = true; }
    bool supports(std::string_view) const override { return true; }
    void configure(const Configuration&) override { _isConfigured = true; }
    bool canSendTags() const override { return _isConfigured; }
    void sendTags(const std::map<std::string, std::string>& tags) override { _tags = tags; }

    bool isRegistered() const { return _isRegistered; }
    const std::map<std::string, std::string>& tags() const { return _tags; }

private:
    Ref<SandboxHost> _host;
    bool _isConfigured = false;
    bool _isRegistered = false;
    std::map<std::string, std::string> _tags;
};

} // namespace lumbrook::standin
