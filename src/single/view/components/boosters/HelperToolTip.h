#pragma once

#include "single/view/components/boosters/BoosterToolTip.h"

namespace lumbrook {

/// The tooltip of the boosters under the board.
class HelperToolTip : public BoosterToolTip {
public:
    HelperToolTip() : BoosterToolTip("HelperToolTip") {}
};

} // namespace lumbrook
