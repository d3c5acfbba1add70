#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <string>

namespace lumbrook {

struct ConsentInformation {
    bool isFormAvailable = false;
    bool isConsentRequired = false;
    bool canRequestAds = false;
};

/// The player's consent to adverts. Answers come in a later frame.
class AdConsentService : public Object {
public:
    using OnResult = Callback<void(bool succeeded)>;

    /// Whether the service can work with an ad network, by the network's name; and prepares it for one.
    virtual bool supportsNetwork(std::string_view network) const = 0;
    virtual void setUpNetwork(std::string_view network) = 0;
    /// Starts the service; `onInitialised` is its "initialised" report.
    virtual void initialise(Action onInitialised) = 0;
    virtual void requestUpdate(OnResult onResult) = 0;
    /// As of the last update, or of the player's answer to the form.
    virtual ConsentInformation information() const = 0;
    virtual void loadForm(OnResult onResult) = 0;
    virtual void showForm(Action onDismissed) = 0;
};

enum class AdKind { Rewarded, Interstitial };

/// What becomes of an advert that was asked to show, on the service.
struct MediationEvent : Event {
    static constexpr EventType<MediationEvent> SHOWN{"shown"};
    /// A rewarded video was watched to its end. DISMISSED still follows.
    static constexpr EventType<MediationEvent> COMPLETED{"completed"};
    static constexpr EventType<MediationEvent> DISMISSED{"dismissed"};

    AdKind kind = AdKind::Rewarded;
};

/// An advert network. Each request loads one advert, and showing it uses it up.
class MediationService : public EventDispatcher {
public:
    struct Account {
        std::string applicationId;
        std::string rewardedVideoId;
        std::string interstitialId;
    };
    /// The settings go as texts, "1" for yes and "0" for no. CanRequestAds stays empty when consent is unknown.
    struct Configuration {
        Account android;
        Account iOS;
        std::string UserConsent = "1";
        std::string SubjectToGDPR = "1";
        std::string CanRequestAds;
    };

    virtual void start(const Configuration& configuration) = 0;
    virtual void load(AdKind kind) = 0;
    virtual bool isLoaded(AdKind kind) const = 0;
    virtual void show(AdKind kind) = 0;
};

} // namespace lumbrook
