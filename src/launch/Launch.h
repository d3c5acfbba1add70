#pragma once

#include "launch/LaunchOptions.h"
#include "platform/services/DesktopServices.h"
#include "standin/sandbox/Sandboxes.h"
#include "standin/server/GameServer.h"

namespace lumbrook {

class Stage;

/// One run of the game, put together: the runtime, the device's services, the stage and the application. The window
/// and the driver both start here, and differ only in who steps the runtime.
class Launch {
public:
    /// Prepares the device. Throws when the data folder cannot be used.
    explicit Launch(const LaunchOptions& options);
    /// Tells the application that it is exiting, and takes everything down.
    ~Launch();

    void startApplication();
    Stage& stage() const { return *_stage; }
    /// Null when the options name another server.
    standin::GameServer* server() { return _server ? &*_server : nullptr; }
    standin::SandboxHost& sandbox() const { return _sandboxes.host(); }

private:
    void startServer();

    LaunchOptions _options;
    Runtime _runtime;
    DesktopServices _services;
    std::optional<standin::GameServer> _server;
    standin::Sandboxes _sandboxes;
    Ref<Stage> _stage;
    Ref<Object> _application;
};

} // namespace lumbrook
