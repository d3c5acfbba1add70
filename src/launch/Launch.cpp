#include "launch/Launch.h"

#include "platform/data/PackageFolder.h"
#include "platform/display/Stage.h"

namespace lumbrook {

namespace {

DesktopServices::Options servicesFor(const LaunchOptions& options) {
    DeviceInfo device = DeviceInfo::imitating(options.platform);
    device.locale = options.locale;
    device.screenWidth = options.screenWidth;
    device.screenHeight = options.screenHeight;
    return {.packageFolder = packageFolder(),
            .dataFolder = options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder,
            .device = device,
            .isScripted = options.isScripted};
}

} // namespace

Launch::Launch(const LaunchOptions& options)
    : _options(options), _runtime(options.runtime), _services(servicesFor(options)),
      _stage(make<Stage>(Point{1.0 * options.screenWidth, 1.0 * options.screenHeight})) {}

Launch::~Launch() {
    _runtime.guard([this] { _stage->dispatch(Stage::EXITING); });
    release(_application);
    _stage->dispose();
}

void Launch::startApplication() {
    // UNBUILT: start the stand-in server unless _options.serverUrl is set, then make _application.
}

} // namespace lumbrook
