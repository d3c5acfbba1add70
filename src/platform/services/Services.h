#pragma once

#include <memory>

namespace lumbrook {

class Audio;
struct DeviceInfo;
struct Files;
class HttpClient;
class Network;
class UrlOpener;

/// What the device offers the game, reached through services(). Whoever runs the game fills it beforehand and empties
/// it before the Runtime goes; DesktopServices does both. A service that a device lacks is null.
struct Services {
    // Every device has these.
    std::shared_ptr<Files> files;
    std::shared_ptr<DeviceInfo> device;
    std::shared_ptr<Network> network;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<UrlOpener> urlOpener;
};

Services& services();

} // namespace lumbrook
