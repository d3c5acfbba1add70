/*
 * Builds the game's shared objects and answers static questions about the player, the connection
 * and the screen. The constructor fills the instance map, applies the setup and only then starts
 * the loading chain, which already uses both. The questions are answered afresh at each call from
 * the models, the services, the setup and the stage.
 */
#include "single/controller/Context.h"

#include "core/managers/StorageManager.h"
#include "core/utils/DisplayUtil.h"
#include "platform/display/Stage.h"
#include "platform/net/Network.h"
#include "platform/services/Services.h"
#include "single/controller/LoadController.h"
#include "single/controller/SetupMap.h"
#include "single/events/TutorialEvent.h"
#include "single/model/UserModel.h"
#include "single/view/GameApp.h"

namespace lumbrook {

Context::Context(GameApp& root) : _root(root) {
    // Published first, because loadController() below already goes through this pointer, as does
    // any manager that asks Context for another while it is being made.
    _instance = this;
    _instances.create(root);
    SetupMap::gameSetup();
    SetupMap::genericSetup();
    loadController().startLoadingChain();
}

Context::~Context() {
    // The pointer is cleared only after disposal, so objects can still reach each other through
    // Context while they are being disposed of.
    _instances.dispose();
    _instance = nullptr;
}

EventDispatcher& Context::dispatcher() {
    return root();
}

Stage& Context::stage() {
    return currentStage();
}

const GameConfig& Context::config() {
    static const GameConfig none;
    return _instance ? _instance->_config : none;
}

void Context::registerConfig(GameConfig config) {
    _instance->_config = std::move(config);
}

bool Context::isUnidentified() {
    return userModel().userId() == StorageManager::UNIDENTIFIED_ACCOUNT;
}

bool Context::isRegisteredGuest() {
    return userModel().userId().find(SetupMap::REGISTERED_GUEST_PREFIX) != std::string::npos;
}

bool Context::isFBConnected() {
    return isOnline() && !userModel().token().empty();
}

bool Context::isOnline() {
    // A missing network service counts as online; only a service that reports no connection makes
    // this false.
    return !services().network || services().network->isReachable();
}

bool Context::isTablet() {
    return SetupMap::IS_TABLET;
}

bool Context::isPhone() {
    const Point screen = stage().deviceSize();
    return DisplayUtil::getMobileDeviceType(screen.x, screen.y) == DisplayUtil::PHONE;
}

bool Context::isLandscape() {
    return stage().stageWidth() >= stage().stageHeight();
}

bool Context::fullscreen() {
    return nativeStage().displayState == Stage::FULL_SCREEN;
}

void Context::setFullscreen(bool isFull) {
    nativeStage().displayState = isFull ? Stage::FULL_SCREEN : Stage::NORMAL;
    dispatcher().dispatch(TutorialEvent::CLOSE_TUTORIAL);
}

} // namespace lumbrook
