/*
 * Takes the game from launch, or from a later login, to the point where the player gets the
 * controls. An init call brings the server's answer; calls stored by an earlier run are sent first
 * if possible, after which the answer is asked for again. Without a usable answer the saved data
 * takes its place. Game data and assets then load side by side, and finish() runs after each but
 * passes only when both are there. The state and _loadingFinished keep steps of different loads
 * from mixing.
 */
#include "single/controller/LoadController.h"

#include "core/events/ScreenEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/PopUpManager.h"
#include "core/managers/ScreensManager.h"
#include "core/managers/SoundsManager.h"
#include "core/managers/StorageManager.h"
#include "core/service/ServiceCaller.h"
#include "core/utils/DisplayUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Log.h"
#include "platform/services/Services.h"
#include "platform/services/SocialService.h"
#include "platform/tween/Tween.h"
#include "single/GameBase.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/FunnelController.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/controller/SoundsMap.h"
#include "single/controller/StatsController.h"
#include "single/controller/applesign/AppleSignInManager.h"
#include "single/controller/startup/GameDataLoader.h"
#include "single/controller/startup/InitResponse.h"
#include "single/model/CrossPromotionModel.h"
#include "single/model/UserModel.h"
#include "single/view/GameApp.h"
#include "single/view/alerts/system/ServerErrorAlert.h"
#include "single/view/screens/StartScreen.h"

namespace lumbrook {

namespace {

/// Time for the social service to restore its session.
constexpr int AUTHENTICATION_DELAY_MILLIS = 1500;
constexpr Duration STORED_CALLS_DELAY = frames(30);
/// Assumed for an offline player without stars, so that they get the full game data.
constexpr int OFFLINE_STARRED_LEVEL = 30;

void readContentLocation(const Value& answer) {
    const Value& revisions = answer["revisions"];
    const int experimentRev = revisions["dataRevExperiment"].toInt();
    AssetsManager::EXPERIMENT_DATA_REV = experimentRev;
    // An experiment's revision wins over the regular one. With dataRevExperiment 12 and dataRev 40
    // the data revision is 12; with dataRevExperiment 0 it is 40.
    AssetsManager::DATA_REV = experimentRev != 0 ? experimentRev : revisions["dataRev"].toInt();
    AssetsManager::GRAPHICS_REV = revisions["graphicsRev"].toInt();
    SoundsManager::SOUNDS_REV = revisions["soundsRev"].toInt();
    SetupMap::EXPERIMENT_ID = answer["experimentId"].toText();

    const std::string assetsPath = answer["assetsPath"].textOr(".");
    // The major version is appended without a separator, so a path that needs one must already end
    // in it. The path "." stays as it is.
    SetupMap::REMOTE_BASE_PATH = assetsPath == "." ? "." : assetsPath + StringUtil::getMajorVersion(SetupMap::VERSION);
    // A phone reads its assets from its own package, wherever the server keeps them.
    AssetsManager::BASE_PATH = ".";
}

// Runs with the endpoints from the settings for an unidentified player at launch, and again with
// those of the server's answer once it is there.
void startStats(std::string tokenEndpoint, std::string relayEndpoint, bool isBrowserAwsCompat) {
    StatsController& stats = Context::statsController();
    stats.initStats(std::move(tokenEndpoint), std::move(relayEndpoint), isBrowserAwsCompat,
                    {&stats, &StatsController::startOnlinePinging});
}

// Looked up again at each step and not remembered, since the queue can change between the first
// answer and continueWithAnswer().
const Value& storedCalls() {
    return Context::storageManager().userData()["callsQueue"];
}

} // namespace

void LoadController::setUp() {
    _gameData = make<GameDataLoader>();
}

void LoadController::startLoadingChain() {
    logDebug("LoadController.startLoadingChain");
    // Must come first: isUnidentified() and isRegisteredGuest() below judge by this id.
    Context::userModel().setUserId(Context::storageManager().activeUser());
    Context::callsMap().startFacebookAPI();
    AppleSignInManager::instance().startAppleAPI();
    ServiceCaller::USE_SIGNATURE = false;
    ServiceCaller::USE_MESSAGE_ID = false;
    ServiceCaller::USE_CIPHER = false;
    CallsMap::USE_ENDPOINT_ALIASES = false;

    // A player without an account has no answer yet that names statistics endpoints, so those of
    // the settings serve. FIRST_SESSION has to be set before loadInitEndpoint(), because funnel()
    // drops its steps for anyone who is not a newcomer.
    if (Context::isUnidentified()) {
        const Settings& settings = SetupMap::SETTINGS;
        startStats(settings.statsHost + "/getToken/" + settings.statsToken,
                   settings.statsHost + "/postStat/" + settings.statsToken, false);
        SetupMap::FIRST_SESSION = true;
    }

    // Guests and new players have no social session to wait for, so their init call leaves at
    // once. Others wait for the timer.
    if (Context::isUnidentified() || Context::isRegisteredGuest())
        loadInitEndpoint();
    else
        _authenticationTimer.startOnce(AUTHENTICATION_DELAY_MILLIS, {this, &LoadController::checkAuthentication});
}

void LoadController::checkAuthentication() {
    CallsMap& calls = Context::callsMap();
    if (calls.isFacebookAuthenticated()) {
        // On iOS the login handler takes over. Elsewhere the token is only stored, if there is
        // one, so that isFBConnected() can already be true when the init call leaves.
        if (DisplayUtil::getPlatform() == "iOS")
            calls.onFBLoggedIn();
        else if (const auto token = services().social->accessToken())
            Context::userModel().setToken(token->text);
    }
    // Whatever the social service says, the start must not be left without an init call.
    if (!_assetsLoaded)
        loadInitEndpoint();
}

void LoadController::loadInitEndpoint() {
    // False means that a load is under way, and a second request is dropped. The flag must
    // therefore be true before the first call, and whoever wants to load again has to set it
    // first, as askAgain() and finish() do.
    if (!_loadingFinished)
        return;
    FunnelController::funnel("initServiceStart");
    _loadingFinished = false;
    _state = State::AwaitingAnswer;
    Context::callsMap().initGame({this, &LoadController::onInitAnswer}, {this, &LoadController::onInitFailure});
}

void LoadController::loadFullBin() {
    _gameData->loadFullBin();
}

// Sorts answers into three cases: one without a player is treated as a failure, one with missing
// objects is used with a warning, and a complete one is used as it is.
void LoadController::onInitAnswer(const Value& answer) {
    // Taken as it stands, an answer without its player would overwrite the saved progress with an empty account.
    if (!InitResponse::namesPlayer(answer)) {
        logWarning("The server's init answer names no player; starting from the saved data");
        onInitFailure();
        return;
    }
    if (!InitResponse::isUsable(answer))
        logWarning("The server's init answer lacks some of its objects; what they hold starts empty");
    // The revisions have to be in place before collect() starts loading the game data.
    readContentLocation(answer);
    _initData = answer;
    // _hasMerged limits this to one round. With calls in the queue the first answer leads to
    // mergeOffline(); the second goes straight on, even if some calls are still waiting.
    if (storedCalls().size() > 0 && !_hasMerged)
        mergeOffline();
    else
        continueWithAnswer();
}

void LoadController::continueWithAnswer() {
    // Calls that are still unsent hold progress the server has not counted, so the saved data is
    // worked into the answer. This comes before starredLevel is read, so that the variant and the
    // flags follow the combined progress.
    if (storedCalls().size() > 0)
        _initData = InitResponse::withLocalProgress(_initData, Context::storageManager().userData());
    const int starredLevel = InitResponse::starredLevel(_initData["userData"]);
    readSessionFlags(starredLevel);
    GameDataLoader::chooseVariant(starredLevel);

    const Value config = _initData["config"];
    const bool isBrowserAwsCompat = config["isBrowserAWSCompat"].toBool();
    startStats(config["awsInitEndpoint"].toText(), config["awsRelayEndpoint"].toText(), isBrowserAwsCompat);
    Context::xPromoStatsController().initStats(config["awsXpromoInitEndpoint"].toText(),
                                               config["awsXpromoRelayEndpoint"].toText(), isBrowserAwsCompat);
    CallsMap::THIRD_PARTY_LOGIN = config["third_party_login"];

    FunnelController::funnel("funnelInit", true);
    FunnelController::funnel("initServiceComplete");
    collect(starredLevel);
    FunnelController::funnel(FunnelController::FUNNEL_LOADING_START);
}

// Decides whether the answer shows more progress than the player has made here as a guest. After a
// guest start with level 12 completed, a starred level of 12 is no news, while 13 marks a known
// player. Without a guest start any level above 0 does.
void LoadController::readSessionFlags(int starredLevel) {
    const int levelSoFar = SetupMap::START_AS_GUEST ? Context::userModel().maxCompletedLevel() : 0;
    const bool isKnownPlayer = starredLevel > levelSoFar;
    if (isKnownPlayer)
        SetupMap::FIRST_RUN = false;
    if (Context::isFBConnected())
        FunnelController::funnel(FunnelController::FUNNEL_LOADED_FB_DATA);

    // exchange() returns the former value, so this is true for one answer at most. Later answers
    // can clear FIRST_RUN but not set it again.
    const bool isFirstAnswer = !std::exchange(_funnelSet, true);
    if (isKnownPlayer || isFirstAnswer)
        SetupMap::DEBUG = _initData["debug"].toBool();
    if (!isKnownPlayer && isFirstAnswer)
        SetupMap::FIRST_RUN = _initData["firstRun"].toBool();
}

// Starts from the saved data, both when the call fails and when the answer names no player. The
// rest of the chain is the same as after a good answer, since this too ends in collect().
void LoadController::onInitFailure() {
    SetupMap::FIRST_RUN = false;
    SetupMap::REMOTE_BASE_PATH = ".";
    AssetsManager::BASE_PATH = ".";
    _initData = LOCAL_CACHE;

    StorageManager& storage = Context::storageManager();
    // A stored revision of 0 means that there is none to return to, and the current revisions
    // stay.
    if (storage.gameDataRev() != 0) {
        AssetsManager::EXPERIMENT_DATA_REV = storage.experimentRev();
        AssetsManager::DATA_REV = storage.gameDataRev();
        SetupMap::EXPERIMENT_ID = std::to_string(storage.experimentRev());
    }
    // A saved starred level of 7 is used as it is; 0 becomes 30.
    const int starredLevel = InitResponse::starredLevel(storage.userData()["userData"]);
    collect(starredLevel > 0 ? starredLevel : OFFLINE_STARRED_LEVEL);
}

// The answer knows nothing of the calls that an earlier run left behind: send those, then ask again.
void LoadController::mergeOffline() {
    // In this state finish() does nothing, so data or assets that arrive meanwhile cannot end the
    // load early.
    _state = State::Merging;
    _hasMerged = true;
    SetupMap::mergeOffline();
    delayedCall(STORED_CALLS_DELAY, {this, &LoadController::sendStoredCalls});
}

// An empty queue leads to a new init call. If the calls cannot be sent, the answer already held in
// _initData is used. Otherwise they are sent and the outcome decides.
void LoadController::sendStoredCalls() {
    if (!Context::serviceCaller().hasCallsInQueue()) {
        askAgain();
    } else if (!Context::isOnline() || Context::isUnidentified()) {
        continueWithAnswer();
    } else {
        // Subscribed before sending, so that even an immediate response is heard.
        ServiceCaller::callbackDispatcher().on(ServiceEvent::ON_RESPONSE, this, &LoadController::onStoredCallsOutcome);
        Context::serviceCaller().executePostCalls();
    }
}

void LoadController::onStoredCallsOutcome(const ServiceEvent& event) {
    // Only the first response counts. One without content means that the calls did not get
    // through, so the first answer is used after all; any other makes a new init call worthwhile.
    ServiceCaller::callbackDispatcher().off(this);
    // The client is still settling the batch while it reports on it.
    delayedCall({}, {this, event.response.isNone() ? &LoadController::continueWithAnswer : &LoadController::askAgain});
}

void LoadController::askAgain() {
    _loadingFinished = true; // Lets the init call of the login through.
    Context::callsMap().finalizeLogin();
}

// The state is set before load(), because finish() insists on it and may be called as soon as the
// data is there. On a later login the assets are already loaded, so the screens are not created
// again; finish() is tried at once and, if the data is still missing, runs again from the loader's
// callback.
void LoadController::collect(int starredLevel) {
    _state = State::Collecting;
    _gameData->load(starredLevel, {this, &LoadController::finish});
    if (_assetsLoaded)
        return finish();
    Context::root().createScreens();
    // Has to precede changeScreen(), or the event for the start screen could be missed.
    Context::dispatcher().on(ScreenEvent::ON_SHOW, this, &LoadController::onStartScreenShown);
    changeScreen(GameApp::START_SCREEN);
}

void LoadController::onStartScreenShown() {
    FunnelController::funnel("showProgressBar");
    // The event comes from the global dispatcher for other screens too, so the listener removes
    // itself at the first one; otherwise a later screen would load the assets again.
    Context::dispatcher().off(ScreenEvent::ON_SHOW, this);
    Context::nativeStage().dispatch(GameBase::START_APP);
    // The choice depends on FIRST_RUN, which readSessionFlags() or onInitFailure() has settled
    // before collect().
    Context::assetsManager().loadAssets(
        SetupMap::FIRST_RUN ? AssetsMap::getFirstRunAssets() : AssetsMap::getCommonAssets(),
        {this, &LoadController::onAssetsLoaded}, {this, &LoadController::onAssetsProgress});
}

void LoadController::onAssetsProgress(double ratio) {
    Context::root().startScreen().updateProgress(ratio);
    // A ratio of exactly 0.5 does not count yet; 0.51 does. The exchange runs only past the half,
    // so both steps are reported once, at the first such ratio.
    if (ratio > 0.5 && !std::exchange(_isHalfReported, true)) {
        FunnelController::funnel(FunnelController::FUNNEL_LOADING_HALF);
        FunnelController::funnel("progressBarHalf");
    }
}

void LoadController::onAssetsLoaded() {
    FunnelController::funnel("progressBarComplete");
    _assetsLoaded = true;
    finish();
}

// Called by the data loader, by the assets and by collect(), in no fixed order. If the data
// arrives first, that call returns here because _assetsLoaded is false, and the call from
// onAssetsLoaded() goes through.
void LoadController::finish() {
    if (_loadingFinished || _state != State::Collecting || !_gameData->data() || !_assetsLoaded)
        return;
    _gameData->markVariant(SetupMap::IS_NEW_PLAYER_BIN);
    FunnelController::funnel(FunnelController::FUNNEL_LOADING_COMPLETE);
    SetupMap::loadData(_gameData->data(), _initData);
    // Lets a later login send stored calls once more.
    _hasMerged = false;

    if (Context::isUnidentified()) {
        // Must be true before the alert opens, since its callback loadInitEndpoint() would
        // otherwise return at once and the player could not try again.
        _loadingFinished = true;
        ServerErrorAlert::openOnce(
            {.error = "alert_serverError_gameData", .callback = {this, &LoadController::loadInitEndpoint}});
        return;
    }
    Context::callsMap().getGrantedPermissions();
    Context::soundsMap().loadSounds();
    Context::crossPromotionModel().preloadPromoImages();
    _loadingFinished = true;
    giveControls();
}

// Moves on from the start screen. A player who is connected through a social account or Apple goes
// straight to the map, and so does an offline one, who could not log in anyway. Someone online
// without a login gets the buttons.
void LoadController::giveControls() {
    logDebug("LoadController.giveControls");
    // After a login in the middle of play the player stays where they are.
    const std::string screen = Context::screensManager().currentScreenName();
    if (screen == GameApp::GAME_SCREEN || screen == GameApp::MAP_SCREEN || screen == GameApp::TREASURE_HUNT_SCREEN)
        return;
    StartScreen& startScreen = Context::root().startScreen();
    if (Context::isFBConnected() || !Context::isOnline() || AppleSignInManager::instance().isAppleAuthenticated()) {
        logDebug("LoadController.giveControls moveToMap");
        startScreen.moveToMap();
    } else {
        startScreen.showButtons();
    }
}

} // namespace lumbrook
