#pragma once

#include "platform/services/AdvertServices.h"
#include "single/ads/adapter/IAdAdapter.h"

namespace lumbrook {

/// Takes the player through the consent step, then keeps one advert of each kind loaded at the mediation service.
/// When consent cannot be settled, or the device has no such services, no advert is ever ready.
class MediationAdapter : public IAdAdapter {
public:
    // The game's account with the mediation service.
    static constexpr const char* ApplicationIdAndroid = "00000000-0000-4000-8000-0000000000a0";
    static constexpr const char* ApplicationIdIOS = "00000000-0000-4000-8000-0000000000b0";
    static constexpr const char* RewardedVideoIdAndroid = "00000000-0000-4000-8000-0000000000a1";
    static constexpr const char* RewardedVideoIdIOS = "00000000-0000-4000-8000-0000000000b1";
    static constexpr const char* InterstitialIdAndroid = "00000000-0000-4000-8000-0000000000a2";
    static constexpr const char* InterstitialIdIOS = "00000000-0000-4000-8000-0000000000b2";
    // What the network is told of the player's consent.
    static constexpr const char* UserConsent = "1";
    static constexpr const char* SubjectToGDPR = "1";

    void init() override;
    void initialize(AdManager& adManager, bool fullWork = true) override;
    bool isRewardedReady() const override;
    bool isInterstitialReady() const override;
    /// The consent step runs once, at the start, so the player has always been asked.
    bool hasAskedUserConsent() const override { return true; }
    void askUserConsent() override {}
    /// Without a loaded advert it looks again every second, and gives up silently after half a minute.
    void showAd() override;
    void showInterstitial() override;
    /// Registers for the network's reports and starts it, once consent is settled.
    void finishInit();

private:
    bool isReady(AdKind kind) const;
    void show(AdKind kind);
    void onConsentUpdated(bool succeeded);
    void onFormLoaded(bool succeeded);
    void onShown(const MediationEvent& event);
    void onCompleted();
    void onDismissed(const MediationEvent& event);
    /// Whether this is the first outcome of the show.
    bool registerUserAction();

    AdManager* _adManager = nullptr; // Holds this adapter.
    bool _fullWork = false;
    bool _initAdverts = false;
    bool _inited = false;
    int _showVideoCounter = 0;              // Looks that found no advert, over all requests, until it passes the limit.
    bool _userUserActionRegistered = false; // The outcome of the show has been reported.
};

} // namespace lumbrook
