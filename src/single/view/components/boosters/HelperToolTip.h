#pragma once

#include "single/view/components/boosters/BoosterToolTip.h"

namespace lumbrook {

/// The tooltip of the boosters under the board. Its anchor is its top left corner.
class HelperToolTip : public BoosterToolTip {
public:
    HelperToolTip() : BoosterToolTip("HelperToolTip") {}

protected:
    void setUp() override {
        BoosterToolTip::setUp();
        pivotX = pivotY = 0;
    }
};

} // namespace lumbrook
