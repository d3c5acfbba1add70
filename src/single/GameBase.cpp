#include "single/GameBase.h"

#include "core/managers/SoundsManager.h"
#include "core/utils/AlignUtil.h"
#include "core/utils/LogUtil.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/DeviceInfo.h"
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
    SetupMap::basicSetup(_settings);
    FunnelController::funnel(FunnelController::FUNNEL_INIT_STAGE);
    _networkWatcher = make<NetworkWatcher>();
    SetupMap::authoriseIDFA();

    runtime().on(UncaughtErrorEvent::UNCAUGHT_ERROR, this, &GameBase::errorsHandler);
    Stage& stage = currentStage();
    stage.on(Stage::ACTIVATE, this, &GameBase::onActivate);
    stage.on(Stage::DEACTIVATE, this, &GameBase::onDeactivate);
    stage.on(Stage::EXITING, this, &GameBase::dispose);
    stage.on(START_APP, this, &GameBase::hidePreloading);
    stage.on(EXIT_APP, this, &GameBase::exit);
    sizeStage();
    showPreloading();
    FunnelController::funnel(FunnelController::FUNNEL_INIT_DISPLAY);
    _root = stage.add<GameApp>();
}

void GameBase::onDispose() {
    release(_networkWatcher);
    release(_root);
    Object::onDispose();
}

// Both channels are off unless switched on.
void GameBase::errorsHandler(const UncaughtErrorEvent& event) {
    if (event.errorEvent.empty()) {
        OnScreenLogger::log(event.message);
        return;
    }
    const std::string userId = Context::hasInstance() ? Context::userModel().userId() : std::string();
    LogUtil::logRemotely(Value::object({{"type", "Uncaught ErrorEvent"}, {"event", event.errorEvent}}), userId);
    OnScreenLogger::log(event.errorEvent, userId);
}

// The stage is portrait and at least as wide as the board: a taller screen gets a taller stage.
void GameBase::sizeStage() {
    const Point device = currentStage().deviceSize();
    SetupMap::IS_TABLET = device.x * REFERENCE_DPI / services().device->screenDpi >= TABLET_WIDTH;

    const auto [shortSide, longSide] = std::minmax(device.x, device.y);
    int& height = SetupMap::STAGE_HEIGHT_MOBILE_LANDSCAPE;
    height = std::max(height, static_cast<int>(SetupMap::STAGE_WIDTH_WEB * longSide / shortSide));
    AlignUtil::STAGE_HEIGHT = height;
    AlignUtil::STAGE_WIDTH = static_cast<int>(height * shortSide / longSide);
    currentStage().setStageSize(AlignUtil::STAGE_WIDTH, AlignUtil::STAGE_HEIGHT);
}

void GameBase::hidePreloading() {
    currentStage().splash = nullptr;
}

void GameBase::onActivate() {
    Context::soundsManager().muteSound(false);
    _exitTimeout.stop();
}

void GameBase::onDeactivate() {
    Context::soundsManager().muteSound(true);
    Context::userModel().stopActiveTimer();
    _exitTimeout.startOnce(SetupMap::MAX_APP_SUSPENDED_TIME * MILLIS_PER_SECOND, {this, &GameBase::exit});
}

void GameBase::exit() {
    currentStage().requestExit();
}

} // namespace lumbrook
