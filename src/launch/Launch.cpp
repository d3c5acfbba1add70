/*
 * Assembles one run from the launch options and takes it down again. With no server address given,
 * the constructor starts a server on the runtime's clock; either way useServer() writes the
 * address into this object's copy of the settings. startApplication() is a separate, later call,
 * which leaves room to build a window on the stage first.
 */
#include "launch/Launch.h"

#include "Quillfern.h"
#include "platform/data/Json.h"
#include "platform/data/PackageFolder.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Memory.h"
#include "platform/services/Services.h"

#include <ctime>

namespace lumbrook {

namespace {

/// The content and the statistics are looked for on the game server too, unless a flag has put them elsewhere.
void useServer(std::string url, Settings& settings) {
    // Without this, an address ending in a slash would give a double slash before content/latest.
    while (url.ends_with('/'))
        url.pop_back();
    // Only values are compared, so a flag that repeats the default counts as not given.
    const Settings defaults;
    settings.apiPath = url;
    if (settings.statsHost == defaults.statsHost)
        settings.statsHost = url;
    if (settings.contentPath == defaults.contentPath)
        settings.contentPath = url + "/content/latest";
}

int localUtcOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_gmtoff counts seconds east of UTC: 19800, for 5:30 ahead, gives 330 minutes.
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff / 60);
}

DesktopServices::Options servicesFor(const LaunchOptions& options) {
    DeviceInfo device = DeviceInfo::imitating(options.platform);
    device.locale = options.locale;
    device.utcOffsetMinutes = options.isScripted ? 0 : localUtcOffsetMinutes();
    device.screenWidth = options.screenWidth;
    device.screenHeight = options.screenHeight;
    return {.packageFolder = packageFolder(),
            .dataFolder = options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder,
            .device = device,
            .isScripted = options.isScripted};
}

std::string packageStamp() {
    return json::parse(services().files->package.read("server/revision.json"))["dataRev"].toText();
}

} // namespace

Launch::Launch(const LaunchOptions& options)
    : _options(options), _runtime(options.runtime), _services(servicesFor(options)),
      _stage(make<Stage>(Point{1.0 * options.screenWidth, 1.0 * options.screenHeight})) {
    giveLargeBlocksBack();
    if (_options.serverUrl.empty())
        startServer();
    else
        useServer(_options.serverUrl, _options.settings);
}

Launch::~Launch() {
    // Dispatched while the application is still held; it is released next, and the stage disposed
    // of last.
    _runtime.guard([this] { _stage->dispatch(Stage::EXITING); });
    release(_application);
    _stage->dispose();
}

void Launch::startServer() {
    const Files& files = *services().files;
    // The clock lambda keeps a reference into _runtime, which is declared before _server and so
    // outlives it.
    _server.emplace(
        standin::GameServer::Options{.packageFolder = files.package.root(),
                                     .dataFolder = files.data.root(),
                                     .clock = [&clock = _runtime.clock()] { return clock.wallMillis(); },
                                     .seed = _options.isScripted ? std::optional(_options.runtime.seed) : std::nullopt,
                                     .locale = _options.locale});
    useServer(_server->url(), _options.settings);
}

void Launch::startApplication() {
    // Must come before make(), which is handed these settings.
    _options.settings.packageStamp = packageStamp();
    _application = make<Quillfern>(_options.settings);
}

} // namespace lumbrook
