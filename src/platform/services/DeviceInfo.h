#pragma once

#include <string>
#include <string_view>

namespace lumbrook {

/// What the device says about itself.
struct DeviceInfo {
    /// A plausible device of a platform: "Android", "iOS", "Amazon" or "OtherOS". Throws for any other.
    static DeviceInfo imitating(std::string_view platform);

    std::string platform;
    std::string systemText; // "Linux 5.10" on Android, "iPhone OS 16.4 iPhone14,5" on iOS.
    std::string osName;
    std::string manufacturer;
    std::string brand;
    std::string model;
    std::string name;
    std::string uniqueId;
    std::string macAddress; // Of the first network interface that reports one.
    std::string locale = "en";
    int utcOffsetMinutes = 0; // The time zone, east of UTC.
    int screenWidth = 720;    // In pixels.
    int screenHeight = 1280;
    double screenDpi = 320;
};

} // namespace lumbrook
