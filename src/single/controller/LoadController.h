#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Object.h"
#include "platform/tween/Timer.h"

namespace lumbrook {

class GameDataLoader;
struct ServiceEvent;

/// The loading chain: restores the last player, makes the init call, gathers the game data and the start assets, and
/// hands all three to the models. It runs again, without the assets, after a login, a logout or a merge.
class LoadController : public Object {
public:
    /// Handed to SetupMap::loadData() in place of an init answer, when none came: the player's state is the stored one.
    static constexpr const char* LOCAL_CACHE = "localCache";

    void startLoadingChain();
    /// Starts a run of the chain, unless one is under way.
    void loadInitEndpoint();
    /// Swaps the new-player game data for the full file once the player has come far enough.
    void loadFullBin();
    // A phone keeps everything that a level needs in its start lists, so these have nothing to fetch.
    void loadAssetsInBackground() {}
    void loadMissingAnimationsInBackground() {}

    /// No run is under way.
    bool isIdle() const { return _loadingFinished; }

protected:
    void setUp() override;

private:
    /// Where a run of the chain is.
    enum class State { AwaitingAnswer, Merging, Collecting };

    void checkAuthentication();
    void onInitAnswer(const Value& answer);
    void continueWithAnswer();
    void readSessionFlags(int starredLevel);
    void onInitFailure();

    void mergeOffline();
    void sendStoredCalls();
    void onStoredCallsOutcome(const ServiceEvent& event);
    void askAgain();

    void collect(int starredLevel);
    void onStartScreenShown();
    void onAssetsProgress(double ratio);
    void onAssetsLoaded();
    void finish();
    void giveControls();

    bool _loadingFinished = true; // No run is under way.
    State _state = State::AwaitingAnswer;
    Value _initData; // LOCAL_CACHE on an offline start.
    Ref<GameDataLoader> _gameData;
    Timer _authenticationTimer;
    bool _hasMerged = false; // In this run of the chain.
    bool _assetsLoaded = false;
    bool _isHalfReported = false;
    bool _funnelSet = false;
};

} // namespace lumbrook
