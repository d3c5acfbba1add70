#pragma once

#include <optional>
#include <string>

namespace lumbrook {

/// The achievement that the share panel celebrates.
struct ShareData {
    static constexpr const char* SHARE_ZONE_UNLOCKED = "shareZoneUnlocked";
    static constexpr const char* SHARE_BOOSTER_UNLOCKED = "shareBoosterUnlocked";
    static constexpr const char* SHARE_BOSS_BEATEN = "shareBossBeaten"; // Nothing opens the panel with it.

    static ShareData zoneUnlocked(int zone);
    static ShareData boosterUnlocked(const std::string& name);

    // Keys of texts.
    std::string title;
    std::string subtitle;
    std::string footer;

    std::string subtitleParam;
    std::string footerParam;
    std::string picture;
    std::optional<double> pictureScale; // Without one the picture is fitted.
    std::string shareType;
    int zone = 0;
    std::string helperId;
    int level = 0;
};

} // namespace lumbrook
