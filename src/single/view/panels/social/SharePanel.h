#pragma once

#include "core/ui/Panel.h"
#include "single/model/vos/ShareData.h"

namespace lumbrook {

/// Celebrates a milestone, and offers a connected player to share it. Opened with a ShareData.
class SharePanel : public Panel {
protected:
    void createChildren() override;

private:
    void createPicture(const ViewBuilder& ui);
    void onShare();

    ShareData _data;
};

} // namespace lumbrook
