#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

class TextField;

/// A ticking clock for as long as a social login takes. Only a failure gives it a button.
class FBConnectingPanel : public Panel {
protected:
    void createChildren() override;

private:
    void createClock(const ViewBuilder& ui);

    Ref<TextField> _txtBody;
    Ref<Image> _picture;
    Ref<Image> _longClockHand;
    Ref<Image> _shortClockHand;
    Ref<Image> _pendulum;
    Ref<Image> _pin;
    Ref<Button> _okButton;
};

} // namespace lumbrook
