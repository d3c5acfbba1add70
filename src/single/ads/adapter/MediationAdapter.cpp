/*
 * Settles the player's consent, starts the mediation network, and turns its events into reports to
 * the AdManager. Control runs through callbacks: init starts the consent service, the update and
 * the form follow, and finishInit opens the network. A failed step ends the chain, which leaves
 * _inited false and both kinds of advert unready. After that, show plays a loaded advert or looks
 * again later, and each dismissal loads the next advert of the same kind.
 */
#include "single/ads/adapter/MediationAdapter.h"

#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "single/ads/AdManager.h"

namespace lumbrook {

namespace {

constexpr Duration RETRY_DELAY = milliseconds(1000);
constexpr int MAX_FAILED_LOOKS = 30;
/// The ad network that the advert service is set up for, where it supports it.
constexpr std::string_view AD_NETWORK = "AdMob";

const MediationService::Account ANDROID_ACCOUNT{.applicationId = MediationAdapter::ApplicationIdAndroid,
                                                .rewardedVideoId = MediationAdapter::RewardedVideoIdAndroid,
                                                .interstitialId = MediationAdapter::InterstitialIdAndroid};
const MediationService::Account IOS_ACCOUNT{.applicationId = MediationAdapter::ApplicationIdIOS,
                                            .rewardedVideoId = MediationAdapter::RewardedVideoIdIOS,
                                            .interstitialId = MediationAdapter::InterstitialIdIOS};

// Needs the service to be present; init tests both pointers before it uses either.
AdConsentService& consent() {
    return *services().adConsent;
}

MediationService& network() {
    return *services().mediation;
}

} // namespace

// Only stores its arguments. The AdManager calls it right after making the adapter, so the reports
// have a receiver before init can start anything.
void MediationAdapter::initialize(AdManager& adManager, bool fullWork) {
    _adManager = &adManager;
    _fullWork = fullWork;
}

void MediationAdapter::init() {
    // The exchange stands last in the test, so a device without the services does not use up the
    // single start.
    if (!services().adConsent || !services().mediation || _inited || std::exchange(_initAdverts, true))
        return;
    if (consent().supportsNetwork(AD_NETWORK))
        consent().setUpNetwork(AD_NETWORK);
    consent().initialise({this, [this] { consent().requestUpdate({this, &MediationAdapter::onConsentUpdated}); }});
}

void MediationAdapter::onConsentUpdated(bool succeeded) {
    if (!succeeded)
        return;
    // An available form is loaded even if adverts may already be requested; onFormLoaded then
    // decides whether it must be shown. With neither a form nor permission the chain ends here.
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
    // A second call must not register the listeners or start the network again.
    if (std::exchange(_inited, true))
        return;
    network().on(MediationEvent::SHOWN, this, &MediationAdapter::onShown);
    network().on(MediationEvent::COMPLETED, this, &MediationAdapter::onCompleted);
    network().on(MediationEvent::DISMISSED, this, &MediationAdapter::onDismissed);
    network().start({.android = ANDROID_ACCOUNT,
                     .iOS = IOS_ACCOUNT,
                     .UserConsent = UserConsent,
                     .SubjectToGDPR = SubjectToGDPR,
                     .CanRequestAds = consent().information().canRequestAds ? "1" : "0"});
    if (!_fullWork)
        return;
    network().load(AdKind::Rewarded);
    network().load(AdKind::Interstitial);
}

bool MediationAdapter::isRewardedReady() const {
    return isReady(AdKind::Rewarded);
}

bool MediationAdapter::isInterstitialReady() const {
    return isReady(AdKind::Interstitial);
}

bool MediationAdapter::isReady(AdKind kind) const {
    // _inited is tested first, so the network is not touched before finishInit has run.
    return _inited && network().isLoaded(kind);
}

void MediationAdapter::showAd() {
    show(AdKind::Rewarded);
}

void MediationAdapter::showInterstitial() {
    show(AdKind::Interstitial);
}

// A request that never finds an advert is given up without a word: the manager's request stays unsettled.
void MediationAdapter::show(AdKind kind) {
    if (isReady(kind)) {
        network().show(kind);
        // Opens the new show for one outcome report; until then registerUserAction refuses any
        // further one.
        _userUserActionRegistered = false;
    } else if (++_showVideoCounter <= MAX_FAILED_LOOKS) {
        // Failed looks 1 to 30 each book another a second later; the 31st sets the count back to 0
        // and books nothing.
        delayedCall(RETRY_DELAY, {this, [this, kind] { show(kind); }});
    } else {
        _showVideoCounter = 0;
    }
}

// The exchange returns the old flag, so the first call after a show gives true and later ones
// false. Without a manager the flag stays as it was.
bool MediationAdapter::registerUserAction() {
    return _adManager && !std::exchange(_userUserActionRegistered, true);
}

void MediationAdapter::onShown(const MediationEvent& event) {
    // An interstitial counts as watched from its first moment.
    if (event.kind == AdKind::Interstitial)
        onCompleted();
}

void MediationAdapter::onCompleted() {
    if (registerUserAction())
        _adManager->rewardUserForWatching();
}

void MediationAdapter::onDismissed(const MediationEvent& event) {
    network().load(event.kind);
    // Reported ahead of userDismissedAd, which clears the manager's current placement; an
    // unrewarded video's closing event can therefore still name it.
    if (event.kind == AdKind::Rewarded && _adManager)
        _adManager->commonVideoDismissAfterShow();
    // False when the advert was already reported as watched: a completed video or a shown
    // interstitial is not told as a dismissal as well.
    if (registerUserAction())
        _adManager->userDismissedAd();
}

} // namespace lumbrook
