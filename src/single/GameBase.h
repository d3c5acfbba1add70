#pragma once

#include "platform/runtime/EventDispatcher.h"
#include "platform/tween/Timer.h"
#include "single/controller/Settings.h"

namespace lumbrook {

class GameApp;
class NetworkWatcher;
class Texture;
struct UncaughtErrorEvent;

/// The shell between the device and the game. It sizes the virtual stage, puts GameApp on it, and follows the
/// application into the background and back. Needs the runtime, the services and the stage.
class GameBase : public Object {
public:
    // Sent on the stage.
    /// The start screen is up, so the splash can go.
    static constexpr EventType<Event> START_APP{"startApp"};
    static constexpr EventType<Event> EXIT_APP{"exitApp"};
    /// How long the restored root stays hidden after a resize on Android, while the textures come back.
    static constexpr int ANDROID_RESIZE_HIDE_MILLIS = 2000;

    explicit GameBase(Settings settings) : _settings(std::move(settings)) {}

    /// Stops listening for EXIT_APP and asks the runtime to end the application.
    void exit();

protected:
    void setUp() override;
    void onDispose() override;
    /// The start-up of the shell; an override adds its own steps around it.
    virtual void init();
    /// Works out the virtual stage from the device's screen: portrait, at least STAGE_WIDTH_WEB wide in spirit, and
    /// as tall as the screen's proportions ask.
    void onResize();
    /// Covers the screen until START_APP, while `_preloadingNeeded`.
    virtual void showPreloading() {}
    void hidePreloading();

    /// The splash picture, made when it is first shown; null before and once it has gone.
    Ref<Texture> _preloading;
    /// Set at start; cleared for good once the splash has gone.
    bool _preloadingNeeded = false;

private:
    void onStartApp();
    void onActivate();
    void onDeactivate();
    void onExiting();
    void errorsHandler(const UncaughtErrorEvent& event);

    Settings _settings;
    Ref<GameApp> _root;
    Ref<NetworkWatcher> _networkWatcher;
    Timer _exitTimeout;
    Timer _showRootTimer;
};

} // namespace lumbrook
