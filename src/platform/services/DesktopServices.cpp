/*
 * Sets up a desktop run: it takes and locks the data folder, then fills the shared services() in
 * order of need, since the device id is read through the files and HTTP is given the network.
 * Scripted runs get a silent set without a browser. The destructor empties services() while the
 * folder and its lock still stand.
 */
#include "platform/services/DesktopServices.h"

#include "platform/audio/Audio.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/Network.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"
#include "platform/services/UrlOpener.h"

namespace lumbrook {

namespace {

constexpr std::string_view DEVICE_ID_FILE = "deviceId";
constexpr std::size_t DEVICE_ID_LENGTH = 16;

// The new id is drawn before looking for a stored one, so 16 random numbers are used either way.
// When reading or writing throws a DataError, the new id serves for this run.
std::string obtainDeviceId(const Folder& data) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string id;
    while (id.size() < DEVICE_ID_LENGTH)
        id += DIGITS[static_cast<std::size_t>(runtime().random() * DIGITS.size())];
    try {
        if (data.exists(DEVICE_ID_FILE))
            return data.read(DEVICE_ID_FILE);
        data.write(DEVICE_ID_FILE, id);
    } catch (const DataError& error) {
        logWarning("The device id will not outlast this run: {}", error.what());
    }
    return id;
}

} // namespace

DesktopServices::DesktopServices(const Options& options) : _dataFolder(options.dataFolder), _lock(_dataFolder.path()) {
    using Pace = CurlHttpClient::Pace;
    if (!_dataFolder.fault().empty())
        logWarning("The data folder {} cannot be written ({}): the game plays on, but keeps nothing of this run",
                   options.dataFolder.string(), _dataFolder.fault());
    Services& all = services();
    // Takes the path that the folder settled on, not the option, as it may be a copy.
    all.files = std::make_shared<Files>(Folder(options.packageFolder), Folder(_dataFolder.path()));
    all.device = std::make_shared<DeviceInfo>(options.device);
    all.device->uniqueId = obtainDeviceId(all.files->data);
    all.network = make<Network>();
    all.http = make<CurlHttpClient>(all.network, options.isScripted ? Pace::LockStep : Pace::Free);
    all.audio = options.isScripted ? openSilentAudio() : openAudio();
    all.urlOpener = std::make_shared<UrlOpener>(options.isScripted ? nullptr : &UrlOpener::launchOnDesktop);
}

DesktopServices::~DesktopServices() {
    // The services go only once services() is empty, so that none of them finds another half destroyed.
    const Services retired = std::exchange(services(), {});
}

} // namespace lumbrook
