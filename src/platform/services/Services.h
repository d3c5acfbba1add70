#pragma once

#include <memory>

namespace lumbrook {

class AdConsentService;
class AppleSignInService;
class Audio;
class BillingService;
struct DeviceInfo;
struct Files;
class HttpClient;
class LocalNotificationService;
class MediationService;
class Network;
class PushService;
class RatingService;
class SocialService;
class TrackingService;
class UrlOpener;

/// What the device offers the game, reached through services(). Whoever runs the game fills it beforehand and empties
/// it before the Runtime goes; DesktopServices does both. A service that a device lacks is null.
struct Services {
    // Every device has these.
    std::shared_ptr<Files> files;
    std::shared_ptr<DeviceInfo> device;
    std::shared_ptr<Network> network;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<UrlOpener> urlOpener;

    // These may be missing.
    std::shared_ptr<SocialService> social;
    std::shared_ptr<AppleSignInService> appleSignIn;
    std::shared_ptr<LocalNotificationService> notifications;
    std::shared_ptr<PushService> push;
    std::shared_ptr<RatingService> rating;
    std::shared_ptr<TrackingService> tracking;
    std::shared_ptr<BillingService> billing;
    std::shared_ptr<AdConsentService> adConsent;
    std::shared_ptr<MediationService> mediation;
};

Services& services();

} // namespace lumbrook
