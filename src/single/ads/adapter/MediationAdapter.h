#pragma once

#include "platform/tween/Timer.h"
#include "single/ads/adapter/IAdAdapter.h"

namespace lumbrook {

class AdManager;

/// Takes the player through the consent step, then keeps one advert of each kind loaded at the mediation service.
/// When consent cannot be settled, or the device has no such services, no advert is ever ready.
class MediationAdapter : public IAdAdapter {
public:
    explicit MediationAdapter(AdManager& manager) : _adManager(manager) {}

    void init() override;
    bool isReady(AdKind kind) const override;
    /// Without a loaded advert it looks again every second, and gives up after half a minute.
    void show(AdKind kind) override;

private:
    void onConsentUpdated(bool succeeded);
    void onFormLoaded(bool succeeded);
    void finishInit();
    void onShown(const MediationEvent& event);
    void onCompleted();
    void onDismissed(const MediationEvent& event);

    AdManager& _adManager;
    bool _hasBegun = false;
    bool _isStarted = false;
    bool _isOutcomeDue = false;
    int _failedLooks = 0; // Over all requests, until it reaches the limit.
    Timer _retryTimer;
};

} // namespace lumbrook
