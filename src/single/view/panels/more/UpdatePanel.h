#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

class ScrollContainer;

/// Tells what an update has brought, and pays a reward for it however it is closed.
class UpdatePanel : public Panel {
protected:
    void createChildren() override;

private:
    void createDescription(const ViewBuilder& ui);
    void claim();

    Ref<Image> _picture;
    Ref<DisplayObject> _holder;
    Ref<TextField> _txtDescription;
    Ref<TextField> _txtReward;
    Ref<Button> _claimButton;
    Ref<ScrollContainer> _scrollContainer;
};

} // namespace lumbrook
