#pragma once

#include "core/ui/Panel.h"
#include "single/model/vos/ShareData.h"

namespace lumbrook {

/// Celebrates a milestone, and offers a connected player to share it. Opened with a ShareData.
class SharePanel : public Panel {
public:
    // What is shared, and so which share call the button makes.
    static constexpr const char* SHARE_ZONE_UNLOCKED = ShareData::SHARE_ZONE_UNLOCKED;
    static constexpr const char* SHARE_BOOSTER_UNLOCKED = ShareData::SHARE_BOOSTER_UNLOCKED;
    static constexpr const char* SHARE_BOSS_BEATEN = ShareData::SHARE_BOSS_BEATEN;

protected:
    void createChildren() override;

private:
    void createPicture(const ViewBuilder& ui);
    void onShare();

    ShareData _data;
};

} // namespace lumbrook
