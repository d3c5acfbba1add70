#pragma once

#include "core/ui/Screen.h"

#include <map>

namespace lumbrook {

class AssetsManager;
class LayersManager;
struct ScreenEvent;

/// Shows one screen at a time. On ScreenEvent::CHANGE_SCREEN it loads the new screen's assets, waits until the loading
/// indicator covers the display, and then swaps the screens within one frame: the old one stays on display until
/// then. A request during a change is dropped.
class ScreensManager : public Object {
public:
    // Display modes: a screen is in its layer only while shown, or every screen stays and only turns visible.
    static constexpr const char* DISPLAY_LIST_MODE = "displayListMode";
    static constexpr const char* VISIBILITY_MODE = "visibilityMode";
    // Loading policies. Only the last changes what this manager does: it removes the assets of a screen it leaves.
    static constexpr const char* LAZY_LOADING = "lazyLoading";
    static constexpr const char* ONE_TIME_LOADING = "oneTimeLoading";
    static constexpr const char* LOAD_AND_UNLOAD = "loadAndUnload";

    static inline std::string DISPLAY_MODE = VISIBILITY_MODE;
    static inline std::string LOADING_POLICY = LAZY_LOADING;

    /// Screens go on a layer of the layers manager; throws without it.
    ScreensManager(Ptr<LayersManager> layers, Ptr<EventDispatcher> dispatcher, Ptr<AssetsManager> assets,
                   int layerNo = 0);
    /// Screens go into a container of the caller's; throws without it.
    ScreensManager(Ptr<Sprite> container, Ptr<EventDispatcher> dispatcher, Ptr<AssetsManager> assets);

    /// While false, a change waits before it swaps the screens.
    bool isIndicatorReady = true;

    void registerScreen(const std::string& name, Ref<Screen> screen);
    /// Null when there is none of that name.
    Ref<Screen> getScreen(std::string_view name) const;
    bool hasScreen(std::string_view name) const { return _screens.contains(name); }

    /// During a change these already give its target.
    Ref<Screen> currentScreen() const { return getScreen(_currentName); }
    const std::string& currentScreenName() const { return _currentName; }
    bool isChanging() const { return _isChanging; }

protected:
    void setUp() override;
    void onDispose() override;

private:
    void onChangeScreen(const ScreenEvent& event);
    void swapScreens();
    void hidePreviousScreen();
    void showCurrentScreen();
    void unloadAssetsOf(Screen& screen);

    Ref<Sprite> _layer;
    Ref<EventDispatcher> _dispatcher;
    Ref<AssetsManager> _assets;
    std::map<std::string, Ref<Screen>, std::less<>> _screens;
    std::string _currentName;
    std::string _previousName;
    InitObj _initObj;
    bool _isChanging = false;
};

} // namespace lumbrook
