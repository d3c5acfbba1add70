#include "single/ads/adapter/MediationAdapter.h"

#include "platform/services/Services.h"
#include "single/ads/AdManager.h"

namespace lumbrook {

namespace {

constexpr int RETRY_MILLIS = 1000;
constexpr int MAX_FAILED_LOOKS = 30;

// The game's account with the mediation service.
const MediationService::Account ANDROID_ACCOUNT{.applicationId = "00000000-0000-4000-8000-0000000000a0",
                                                .rewardedVideoId = "00000000-0000-4000-8000-0000000000a1",
                                                .interstitialId = "00000000-0000-4000-8000-0000000000a2"};
const MediationService::Account IOS_ACCOUNT{.applicationId = "00000000-0000-4000-8000-0000000000b0",
                                            .rewardedVideoId = "00000000-0000-4000-8000-0000000000b1",
                                            .interstitialId = "00000000-0000-4000-8000-0000000000b2"};

AdConsentService& consent() {
    return *services().adConsent;
}

MediationService& network() {
    return *services().mediation;
}

} // namespace

void MediationAdapter::init() {
    if (!services().adConsent || !services().mediation || std::exchange(_hasBegun, true))
        return;
    consent().initialise({this, [this] { consent().requestUpdate({this, &MediationAdapter::onConsentUpdated}); }});
}

void MediationAdapter::onConsentUpdated(bool succeeded) {
    if (!succeeded)
        return;
    if (consent().information().isFormAvailable)
        consent().loadForm({this, &MediationAdapter::onFormLoaded});
    else if (consent().information().canRequestAds)
        finishInit();
}

void MediationAdapter::onFormLoaded(bool succeeded) {
    if (!succeeded)
        return;
    if (consent().information().isConsentRequired)
        consent().showForm({this, &MediationAdapter::finishInit});
    else
        finishInit();
}

void MediationAdapter::finishInit() {
    if (std::exchange(_isStarted, true))
        return;
    network().on(MediationEvent::SHOWN, this, &MediationAdapter::onShown);
    network().on(MediationEvent::COMPLETED, this, &MediationAdapter::onCompleted);
    network().on(MediationEvent::DISMISSED, this, &MediationAdapter::onDismissed);
    network().start(
        {.android = ANDROID_ACCOUNT, .iOS = IOS_ACCOUNT, .canRequestAds = consent().information().canRequestAds});
    network().load(AdKind::Rewarded);
    network().load(AdKind::Interstitial);
}

bool MediationAdapter::isReady(AdKind kind) const {
    return _isStarted && network().isLoaded(kind);
}

void MediationAdapter::show(AdKind kind) {
    _retryTimer.stop();
    if (isReady(kind)) {
        _isOutcomeDue = true;
        network().show(kind);
    } else if (++_failedLooks <= MAX_FAILED_LOOKS) {
        _retryTimer.startOnce(RETRY_MILLIS, {this, [this, kind] { show(kind); }});
    } else {
        _failedLooks = 0;
        _adManager.userDismissedAd();
    }
}

void MediationAdapter::onShown(const MediationEvent& event) {
    // An interstitial counts as watched from its first moment.
    if (event.kind == AdKind::Interstitial)
        onCompleted();
}

void MediationAdapter::onCompleted() {
    if (std::exchange(_isOutcomeDue, false))
        _adManager.rewardUserForWatching();
}

void MediationAdapter::onDismissed(const MediationEvent& event) {
    network().load(event.kind);
    if (std::exchange(_isOutcomeDue, false))
        _adManager.userDismissedAd();
}

} // namespace lumbrook
