/*
 * Picks a ready-made device by its exact platform name.
 */
#include "platform/services/DeviceInfo.h"

#include <fmt/format.h>

#include <stdexcept>

namespace lumbrook {

DeviceInfo DeviceInfo::imitating(std::string_view platform) {
    // Values follow the member order, from platform to name. What a row leaves out keeps its
    // default, so OtherOS has an empty model, and each row a width of 720.
    const DeviceInfo devices[] = {
        {"Android", "Linux 5.10", "Android", "Generic", "generic", "Phone", "Desktop phone"},
        {"Amazon", "Linux 5.10", "Android", "Amazon", "Amazon", "Phone", "Desktop phone"},
        {"iOS", "iPhone OS 16.4 iPhone14,5", "iOS", "Apple", "Apple", "iPhone14,5", "Desktop phone"},
        {"OtherOS", "Desktop"},
    };
    for (const DeviceInfo& device : devices) {
        if (device.platform == platform)
            return device;
    }
    throw std::invalid_argument(
        fmt::format("Unknown platform \"{}\": choose Android, iOS, Amazon or OtherOS", platform));
}

} // namespace lumbrook
