#include "single/view/bars/level/HintedBar.h"

#include "core/ui/ToolTip.h"
#include "core/utils/AlignUtil.h"
#include "platform/display/Touch.h"

namespace lumbrook {

void HintedBar::setUp() {
    Sprite::setUp();
    on(TouchEvent::TOUCH, this, &HintedBar::onTouch);
}

void HintedBar::onDispose() {
    release(_toolTip);
    Sprite::onDispose();
}

void HintedBar::onTouch(const TouchEvent& event) {
    const Touch* touch = event.touchOn(this);
    if (!touch || touch->phase == TouchPhase::Ended)
        hideToolTip();
    else if (touch->phase != TouchPhase::Moved && !_toolTip)
        showToolTip();
}

void HintedBar::showToolTip() {
    _toolTip = createToolTip();
    const Point position = localToGlobal(_toolTip->position());
    _toolTip->setPosition(parent()->globalToLocal(position));
    ToolTip::fadeIn(_toolTip, parent());
    // A long text in some languages would otherwise run off the screen's right edge, where nobody could read it.
    AlignUtil::keepOnScreen(_toolTip);
}

void HintedBar::hideToolTip() {
    ToolTip::fadeOut(std::exchange(_toolTip, nullptr));
}

} // namespace lumbrook
