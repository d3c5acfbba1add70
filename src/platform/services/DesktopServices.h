#pragma once

#include "platform/data/Files.h"
#include "platform/services/DeviceInfo.h"

namespace lumbrook {

/// Locks the data folder and fills services() with what every device has; empties all of services() when it goes.
/// Make it after the Runtime.
class DesktopServices {
public:
    struct Options {
        std::filesystem::path packageFolder;
        std::filesystem::path dataFolder;
        /// Its unique id is made at the first start and kept in the data folder.
        DeviceInfo device = DeviceInfo::imitating("Android");
        /// For scripted play: no sound, no browser, and HTTP in lock-step with the frames.
        bool isScripted = false;
    };

    /// Where the data folder cannot be written, the run plays on a copy of it, and says so. Throws DataError when
    /// another copy of the game uses the folder.
    explicit DesktopServices(const Options& options);
    ~DesktopServices();

private:
    RunFolder _dataFolder;
    FolderLock _lock;
};

} // namespace lumbrook
