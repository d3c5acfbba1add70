/*
 * Decides which touches a tutorial's dimmer keeps and which fall through to what lies beneath, by
 * testing the point against the list of touch areas.
 */
#include "single/view/panels/tutorial/TutorialScreen.h"

namespace lumbrook {

namespace {

/// Left and top edges inside, right and bottom ones outside.
bool isInArea(const TutorialHighlight& area, Point point) {
    if (point.x < area.x || point.y < area.y || point.x >= area.x + area.width || point.y >= area.y + area.height)
        return false;
    if (area.type != TutorialsModel::TUTORIAL_BUBBLE_ELLIPSE)
        return true;
    // The rectangle test has already turned away areas of no width or height, so neither radius is
    // zero. In a 40 by 20 area at the origin, (2, 2) gives 324/400 + 64/100 = 1.45 and is outside.
    const double rx = area.width / 2;
    const double ry = area.height / 2;
    const double dx = point.x - (area.x + rx);
    const double dy = point.y - (area.y + ry);
    return dx * dx / (rx * rx) + dy * dy / (ry * ry) <= 1;
}

} // namespace

bool TutorialScreen::isInBubble(Point point) const {
    return std::ranges::any_of(bubbles, [point](const TutorialHighlight& area) { return isInArea(area, point); });
}

DisplayObject* TutorialScreen::hitTest(Point point, bool forTouch) {
    if (forTouch && (!visible || !touchable))
        return nullptr;
    if (bubbles.empty())
        return Image::hitTest(point);
    return isInBubble(point) ? nullptr : this;
}

void TutorialScreen::onDispose() {
    bubbles.clear();
    Image::onDispose();
}

} // namespace lumbrook
