#pragma once

#include "platform/runtime/Object.h"

namespace lumbrook {

class AdManager;

/// How the AdManager drives an advert network. Every show ends in at most one of the manager's two outcome reports.
class IAdAdapter : public Object {
public:
    /// Asks for consent and starts the network, once.
    virtual void init() = 0;
    /// Names the manager that hears the reports. With full work one advert of each kind loads once the network starts.
    virtual void initialize(AdManager& adManager, bool fullWork = true) = 0;
    virtual bool isRewardedReady() const = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual bool hasAskedUserConsent() const = 0;
    virtual void askUserConsent() = 0;
    /// Shows a rewarded video.
    virtual void showAd() = 0;
    virtual void showInterstitial() = 0;
};

} // namespace lumbrook
