/*
 * Sets the game up on the stage and ties it to the life of the app. init registers the listeners,
 * sizes the stage and only then adds GameApp. onResize works out the stage size at the start and
 * on each later resize, while the start event takes the splash away. Going to the background
 * starts a timeout that requests an exit, and coming back stops it. Several handlers can run
 * before the Context exists, so they ask hasInstance first.
 */
#include "single/GameBase.h"

#include "core/events/ScreenEvent.h"
#include "core/managers/SoundsManager.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/DisplayUtil.h"
#include "core/utils/LogUtil.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/RatingService.h"
#include "platform/services/Services.h"
#include "single/controller/Context.h"
#include "single/controller/FunnelController.h"
#include "single/controller/SetupMap.h"
#include "single/controller/startup/NetworkWatcher.h"
#include "single/model/UserModel.h"
#include "single/view/GameApp.h"

#include <algorithm>

namespace lumbrook {

namespace {

constexpr double REFERENCE_DPI = 160;
constexpr double TABLET_WIDTH = 550; // In pixels at the reference density.
constexpr int MILLIS_PER_SECOND = 1000;

} // namespace

void GameBase::setUp() {
    init();
}

void GameBase::init() {
    SetupMap::basicSetup(_settings);
    FunnelController::funnel(FunnelController::FUNNEL_INIT_STAGE);
    runtime().on(UncaughtErrorEvent::UNCAUGHT_ERROR, this, &GameBase::errorsHandler);
    _networkWatcher = make<NetworkWatcher>();
    // The rating service is optional; without one there is no id to set.
    if (const auto& rating = services().rating) {
        const std::string platform = DisplayUtil::getPlatform();
        rating->applicationId = platform == DisplayUtil::IOS_SYSTEM       ? _settings.appStoreId
                                : platform == DisplayUtil::ANDROID_SYSTEM ? _settings.androidAppId
                                                                          : "";
    }
    SetupMap::authoriseIDFA();

    Stage& stage = currentStage();
    stage.on(Stage::ACTIVATE, this, &GameBase::onActivate);
    stage.on(Stage::DEACTIVATE, this, &GameBase::onDeactivate);
    stage.on(Stage::EXITING, this, &GameBase::onExiting);
    _preloadingNeeded = true;
    stage.on(START_APP, this, &GameBase::onStartApp);
    stage.on(EXIT_APP, this, &GameBase::exit);
    stage.on(Stage::RESIZE, this, &GameBase::onResize);
    // Called by hand so that the stage has its size before GameApp is built. _root is not set yet,
    // so there is nothing to hide on Android.
    onResize();
    FunnelController::funnel(FunnelController::FUNNEL_INIT_DISPLAY);
    _root = stage.add<GameApp>();
}

void GameBase::onDispose() {
    runtime().off(this);
    release(_networkWatcher);
    release(_root);
    _preloading = nullptr;
    Object::onDispose();
}

// Both channels are off unless switched on.
void GameBase::errorsHandler(const UncaughtErrorEvent& event) {
    if (event.errorEvent.empty()) {
        OnScreenLogger::log(event.message);
        return;
    }
    // An error can arrive before the Context exists, since the listener is registered early in
    // init; the report then goes out with an empty user id.
    const std::string userId = Context::hasInstance() ? Context::userModel().userId() : std::string();
    LogUtil::logRemotely(Value::object({{"type", "Uncaught ErrorEvent"}, {"event", event.errorEvent}}), userId);
    OnScreenLogger::log(event.errorEvent, userId);
}

// The stage is portrait and at least as wide as the board: a taller screen gets a taller stage.
void GameBase::onResize() {
    const Point device = currentStage().deviceSize();
    // A width of 1600 pixels at 320 dpi counts as 800 and makes a tablet, while 1080 at 480 dpi
    // counts as 360 and does not.
    if (device.x * REFERENCE_DPI / services().device->screenDpi >= TABLET_WIDTH)
        SetupMap::IS_TABLET = true; // Once a tablet, always one.

    // minmax returns references, which stay valid here because `device` is a named local. Sorting
    // the sides gives a portrait stage whichever way the device is held.
    const auto [shortSide, longSide] = std::minmax(device.x, device.y);
    // A reference, so a taller stage is written back to SetupMap. The height can grow with later
    // resizes but never shrinks here.
    int& height = SetupMap::STAGE_HEIGHT_MOBILE_LANDSCAPE;
    // If the board were 600 by 900, a 1000 by 2000 screen would have a ratio of 2 against 1.5 and
    // raise the height to 1200.
    if (longSide / shortSide > static_cast<double>(height) / SetupMap::STAGE_WIDTH_WEB)
        height = static_cast<int>(SetupMap::STAGE_WIDTH_WEB * longSide / shortSide);
    AlignUtil::STAGE_HEIGHT = height;
    // In that example the width is 1200 * 1000 / 2000 = 600. A 1500 by 2000 screen would keep the
    // height of 900 and get a width of 675, wider than the board.
    AlignUtil::STAGE_WIDTH = static_cast<int>(height * shortSide / longSide);
    currentStage().setStageSize(AlignUtil::STAGE_WIDTH, AlignUtil::STAGE_HEIGHT);

    if (DisplayUtil::getPlatform() == DisplayUtil::ANDROID_SYSTEM) {
        // The screens hear of the new size once the textures are back.
        if (_root) {
            _root->visible = false;
            // Another resize within the delay starts the timer anew, so the root reappears only
            // once the full delay has passed since the last one.
            _showRootTimer.startOnce(ANDROID_RESIZE_HIDE_MILLIS, {this, [this] { _root->visible = true; }});
        }
    } else if (Context::hasInstance()) {
        Context::dispatcher().dispatch(ScreenEvent::RESIZE);
    }
    showPreloading();
}

void GameBase::onStartApp() {
    // Unsubscribes first, so the preloading is ended by the first start event only.
    currentStage().off(START_APP, this);
    hidePreloading();
}

void GameBase::hidePreloading() {
    currentStage().splash = nullptr;
    _preloading = nullptr;
    _preloadingNeeded = false;
}

void GameBase::onActivate() {
    if (Context::hasInstance())
        Context::soundsManager().muteSound(false);
    _exitTimeout.stop();
}

void GameBase::onDeactivate() {
    if (Context::hasInstance()) {
        Context::soundsManager().muteSound(true);
        Context::userModel().stopActiveTimer();
    }
    // The limit is in seconds and the timer takes milliseconds, so a limit of 300 would become
    // 300000. The timer goes by the clock, so suspended time counts towards it.
    _exitTimeout.stop();
    _exitTimeout.startOnce(SetupMap::MAX_APP_SUSPENDED_TIME * MILLIS_PER_SECOND, {this, &GameBase::exit});
}

// iOS ends the process itself and keeps the game as it is until then.
void GameBase::onExiting() {
    if (DisplayUtil::getPlatform() != DisplayUtil::IOS_SYSTEM)
        dispose();
}

// Reached both through EXIT_APP and when the suspension timeout ticks. The listener is removed
// first, so a further EXIT_APP does not repeat the request.
void GameBase::exit() {
    currentStage().off(EXIT_APP, this);
    currentStage().requestExit();
}

} // namespace lumbrook
