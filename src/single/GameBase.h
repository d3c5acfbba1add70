#pragma once

#include "platform/runtime/EventDispatcher.h"
#include "platform/tween/Timer.h"
#include "single/controller/Settings.h"

namespace lumbrook {

class GameApp;
class NetworkWatcher;
struct UncaughtErrorEvent;

/// The shell between the device and the game. It sizes the virtual stage, puts GameApp on it, and follows the
/// application into the background and back. Needs the runtime, the services and the stage.
class GameBase : public Object {
public:
    // Sent on the stage.
    /// The start screen is up, so the splash can go.
    static constexpr EventType<Event> START_APP{"startApp"};
    static constexpr EventType<Event> EXIT_APP{"exitApp"};

    explicit GameBase(Settings settings) : _settings(std::move(settings)) {}

protected:
    void setUp() override;
    void onDispose() override;
    /// Covers the screen until START_APP.
    virtual void showPreloading() {}

private:
    void sizeStage();
    void hidePreloading();
    void onActivate();
    void onDeactivate();
    void exit();
    void errorsHandler(const UncaughtErrorEvent& event);

    Settings _settings;
    Ref<GameApp> _root;
    Ref<NetworkWatcher> _networkWatcher;
    Timer _exitTimeout;
};

} // namespace lumbrook
