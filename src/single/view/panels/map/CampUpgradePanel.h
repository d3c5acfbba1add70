#pragma once

#include "core/ui/Panel.h"
#include "single/view/components/camp/Camp.h"

namespace lumbrook {

/// Celebrates the camp's latest step: shows the house changing, and offers to share it.
class CampUpgradePanel : public Panel {
protected:
    void createChildren() override;

private:
    void createShareButton(const ViewBuilder& ui);
    void createPicture(const ViewBuilder& ui);
    void celebrate(const Ref<DisplayObject>& before, const Ref<DisplayObject>& after);
    void onShare();

    int _steps = 0;
    Camp::Step _step;
};

} // namespace lumbrook
