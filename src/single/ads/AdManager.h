#pragma once

#include <functional>

#include "single/ads/vo/AdTriggerVO.h"

namespace lumbrook {

class IAdAdapter;

/// The advert placements that the server gave the player, and the awards for watching them. Waits and limits live in
/// memory only, and start again with each load. Panels use it through AdOffer.
class AdManager : public Object {
public:
    /// Makes the adapter of each placement list.
    using AdapterMaker = std::function<Ref<IAdAdapter>()>;

    /// Without a maker the adapter is the mediation SDK's.
    explicit AdManager(AdapterMaker makeAdapter = {});

    /// Switches adverts on; without it no placements are loaded.
    void justInitializeMe() { _initialized = true; }
    void loadConfig(const Value& placements);
    /// Starts the consent step and the network. Without placements or an adapter it tries again a second later, for
    /// as long as that lasts.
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
    void onDispose() override;

private:
    void onTick();
    void createAdapter();
    void commit(Ref<AdTriggerVO> trigger);
    void announceShown(Ref<AdTriggerVO> trigger);

    bool _initialized = false;
    bool _active = false;
    Value _config; // The placements as the server sent them; none until they are loaded.
    std::map<std::string, Ref<AdTriggerVO>, std::less<>> _triggers;
    Ref<AdTriggerVO> _activatedTriggerData; // The placement of the advert in progress.
    AdapterMaker _makeAdapter;
    Ref<IAdAdapter> _adAdapter; // Null until placements are loaded.
    bool _isAdapterStarted = false;
};

} // namespace lumbrook
