#pragma once

#include "single/view/components/boosters/BoosterToolTip.h"

namespace lumbrook {

/// The tooltip of the gifts that friends send: a booster's bubble, drawn as the booster picker draws it.
class GiftsToolTip : public BoosterToolTip {
public:
    GiftsToolTip() = default;
};

} // namespace lumbrook
