#pragma once

#include "single/ads/vo/AdTriggerVO.h"

namespace lumbrook {

class IAdAdapter;

/// The advert placements that the server gave the player, and the awards for watching them. Waits and limits live in
/// memory only, and start again with each load. Panels use it through AdOffer.
class AdManager : public Object {
public:
    /// Switches adverts on; without it no placements are loaded.
    void justInitializeMe() { _initialized = true; }
    void loadConfig(const Value& placements);
    /// Starts the consent step and the network, as soon as there are placements.
    void init();

    bool active() const { return _active; }
    bool isAdReadyForTrigger(std::string_view name) const;
    /// Null for an unknown placement.
    Ref<AdTriggerVO> getTriggerByName(std::string_view name) const;
    /// The outcome is an AdEvent.
    void tryToShowAd(std::string_view name);
    /// Starts the placement's wait again and counts a show.
    void startTriggerToWait(std::string_view name);

    // The adapter's reports.
    void rewardUserForWatching();
    void userDismissedAd();
    /// A rewarded video has closed, whatever came of it.
    void commonVideoDismissAfterShow();

protected:
    void setUp() override;
    void onDispose() override;

private:
    void onTick();
    void commit(Ref<AdTriggerVO> trigger);
    void announceShown(Ref<AdTriggerVO> trigger);

    bool _initialized = false;
    bool _active = false;
    bool _isStartWanted = false;
    std::map<std::string, Ref<AdTriggerVO>, std::less<>> _triggers;
    Ref<AdTriggerVO> _activatedTriggerData; // The placement of the advert in progress.
    Ref<IAdAdapter> _adAdapter;
};

} // namespace lumbrook
