/*
 * Fills in the share panel's record for two kinds of achievement. Titles, subtitles and footers
 * stay language keys, while the booster's name is looked up at once, so that builder needs the
 * Context.
 */
#include "single/model/vos/ShareData.h"

#include "core/managers/LangManager.h"
#include "single/controller/Context.h"

namespace lumbrook {

ShareData ShareData::zoneUnlocked(int zone) {
    return {.title = "panel_share_unlockZone_title",
            .subtitle = "panel_share_unlockZone_subtitle",
            .footer = "panel_share_unlockZone_footer",
            .picture = "panels/unlockZone",
            .shareType = SHARE_ZONE_UNLOCKED,
            .zone = zone};
}

// For the name "bomb" the footer key is "helper_bomb_descr" and the picture "helpers/bomb_big".
ShareData ShareData::boosterUnlocked(const std::string& name) {
    return {.title = "panel_share_unlockBooster_title",
            .subtitle = "panel_share_unlockBooster_subtitle",
            .footer = "helper_" + name + "_descr",
            .subtitleParam = Context::langManager().getLang("helper_" + name),
            .picture = "helpers/" + name + "_big",
            .pictureScale = 1.2,
            .shareType = SHARE_BOOSTER_UNLOCKED,
            .helperId = name};
}

} // namespace lumbrook
