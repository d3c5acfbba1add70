#pragma once

#include "core/managers/LayoutManager.h"
#include "core/utils/AlignUtil.h"
#include "single/view/components/boosters/BoosterToolTip.h"

namespace lumbrook {

/// The tooltip of the boosters under the board. Its anchor is its top left corner.
class HelperToolTip : public BoosterToolTip {
public:
    HelperToolTip() : BoosterToolTip("HelperToolTip") {}

    /// Shows a booster's texts at its own offset from a point of the parent, then wholly within the stage.
    void update(const std::string& helperName, Point pos) {
        BoosterToolTip::update(helperName, pos + Point{LayoutManager::ask("HelperToolTip.offsetX").numberOr(0),
                                                       LayoutManager::ask("HelperToolTip.offsetY").numberOr(0)});
        AlignUtil::keepOnScreen(this);
    }

protected:
    void setUp() override {
        BoosterToolTip::setUp();
        pivotX = pivotY = 0;
    }
};

} // namespace lumbrook
