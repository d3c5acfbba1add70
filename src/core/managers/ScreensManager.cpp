/*
 * Switches a layer from one registered screen to another when CHANGE_SCREEN arrives.
 * onChangeScreen() notes the names and the init data, announces the load and requests the new
 * screen's assets; swapScreens(), the callback of that load, then hides the old screen, shows the
 * new one and announces it. _isChanging is set from the first step to the last, and requests that
 * arrive meanwhile are dropped, not queued.
 */
#include "core/managers/ScreensManager.h"

#include "core/events/ScreenEvent.h"
#include "core/managers/AssetsManager.h"
#include "core/managers/LayersManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Tween.h"

namespace lumbrook {

namespace {

constexpr Duration INDICATOR_POLL_INTERVAL = frames(5);

} // namespace

ScreensManager::ScreensManager(Ptr<LayersManager> layers, Ptr<EventDispatcher> dispatcher, Ptr<AssetsManager> assets,
                               int layerNo)
    : ScreensManager(layers ? Ptr<Sprite>(layers->getLayer(layerNo)) : nullptr, dispatcher, assets) {}

ScreensManager::ScreensManager(Ptr<Sprite> container, Ptr<EventDispatcher> dispatcher, Ptr<AssetsManager> assets)
    : _layer(container ? ref(container.get()) : nullptr), _dispatcher(ref(dispatcher.get())),
      _assets(ref(assets.get())) {
    if (!_layer)
        throw std::invalid_argument("Invalid screens parent");
}

void ScreensManager::setUp() {
    Object::setUp();
    _dispatcher->on(ScreenEvent::CHANGE_SCREEN, this, &ScreensManager::onChangeScreen);
}

void ScreensManager::onDispose() {
    // The screens belong to whoever made them, who disposes them.
    _screens.clear();
    _initObj = {};
    _dispatcher.reset();
    Object::onDispose();
}

void ScreensManager::registerScreen(const std::string& name, Ref<Screen> screen) {
    // In this mode the screens stay in the layer and only their visibility changes; otherwise a
    // screen joins the layer when it is shown.
    if (DISPLAY_MODE == VISIBILITY_MODE) {
        screen->visible = false;
        _layer->addChild(screen);
    }
    _screens[name] = std::move(screen);
}

Ref<Screen> ScreensManager::getScreen(std::string_view name) const {
    const auto found = _screens.find(name);
    return found != _screens.end() ? found->second : nullptr;
}

void ScreensManager::onChangeScreen(const ScreenEvent& event) {
    if (_isChanging)
        return;
    const auto screen = getScreen(event.screenName);
    // Tested before any state changes, so an unknown name leaves the current screen as it was.
    if (!screen) {
        logError("Error: Unknown screen!");
        return;
    }
    // Asking for the current screen again makes both names equal, which swapScreens() takes as
    // showing it anew.
    _previousName = std::exchange(_currentName, event.screenName);
    _initObj = event.initObj;
    _isChanging = true;
    // A step that throws is reported, but must not leave the change running, or no screen could ever be left again.
    AssetsManager::Paths required;
    runtime().guard([&] {
        _dispatcher->dispatch(ScreenEvent::LOAD_SCREEN, {.screenName = _currentName});
        required = screen->getRequiredAssets(_initObj);
    });
    _assets->loadAssets(required, {this, &ScreensManager::swapScreens}, {}, true);
}

void ScreensManager::swapScreens() {
    if (!isIndicatorReady) {
        delayedCall(INDICATOR_POLL_INTERVAL, {this, &ScreensManager::swapScreens});
        return;
    }
    // A screen that shows already, and is not the one shown anew, has been swapped in by this change before.
    if (currentScreen()->isShown() && _currentName != _previousName) {
        _isChanging = false;
        return;
    }
    // From the hiding to "screenReady" in one frame, so that no frame shows two screens or none.
    runtime().guard([this] { hidePreviousScreen(); });
    runtime().guard([this] { showCurrentScreen(); });
    for (const auto type : {ScreenEvent::ON_SHOW, ScreenEvent::SCREEN_READY})
        runtime().guard([&] { _dispatcher->dispatch(type, {.screenName = _currentName}); });
    _isChanging = false;
}

void ScreensManager::hidePreviousScreen() {
    const auto screen = getScreen(_previousName);
    // There is nothing to hide on the first change, when no screen came before.
    if (!screen)
        return;
    if (DISPLAY_MODE == DISPLAY_LIST_MODE)
        screen->removeFromParent();
    else
        screen->visible = false;
    screen->hide();
    // A screen shown anew keeps its assets, as it needs them again at once.
    if (LOADING_POLICY == LOAD_AND_UNLOAD && screen != currentScreen())
        unloadAssetsOf(*screen);
    _dispatcher->dispatch(ScreenEvent::ON_HIDE, {.screenName = _previousName});
}

void ScreensManager::unloadAssetsOf(Screen& screen) {
    auto paths = screen.getAssetsToUnload();
    // Assets the two screens share are spared: with a and b to unload and b needed by the current
    // screen, only a is removed.
    for (const auto& needed : currentScreen()->getRequiredAssets({}))
        std::erase(paths, needed);
    _assets->removeAssets(paths);
}

void ScreensManager::showCurrentScreen() {
    const auto screen = currentScreen();
    if (DISPLAY_MODE == DISPLAY_LIST_MODE)
        _layer->addChild(screen);
    else
        screen->visible = true;
    screen->show(_initObj);
}

} // namespace lumbrook
