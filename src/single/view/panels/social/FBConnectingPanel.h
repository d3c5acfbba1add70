#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

/// A ticking clock for as long as a social login takes. Only a failure gives it a button.
class FBConnectingPanel : public Panel {
protected:
    void createChildren() override;

private:
    void createClock(const ViewBuilder& ui);

    Ref<Image> _longClockHand;
    Ref<Image> _shortClockHand;
};

} // namespace lumbrook
