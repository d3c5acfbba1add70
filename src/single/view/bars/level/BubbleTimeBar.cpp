/*
 * Builds a picture and a localized line of text from the layout, with no updates after that.
 */
#include "single/view/bars/level/BubbleTimeBar.h"

#include "core/ui/ViewBuilder.h"

namespace lumbrook {

void BubbleTimeBar::setUp() {
    Sprite::setUp();
    touchable = false;
    const ViewBuilder ui(this, "BubbleTimeBar");
    ui.image("bubbleTime", "bubbleTime");
    ui.label("txtTap", lang("bubbleTime_tap"));
}

} // namespace lumbrook
