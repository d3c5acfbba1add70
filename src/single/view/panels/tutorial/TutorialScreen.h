#pragma once

#include "platform/display/Image.h"
#include "single/model/TutorialsModel.h"

namespace lumbrook {

/// A tutorial's dimmer: it lies over the whole stage and takes every touch but those in its touch areas, which go to
/// whatever lies beneath.
class TutorialScreen : public Image {
public:
    explicit TutorialScreen(Ref<Texture> texture) : Image(std::move(texture)) {}

    /// Empty: every touch is the dimmer's.
    std::vector<TutorialHighlight> bubbles;

    /// Whether a point of the dimmer's own space lies in a touch area. An ellipse's area is the ellipse alone.
    bool isInBubble(Point point) const;
    /// With touch areas, the dimmer takes every point outside them, also beyond its own picture. For a touch, a hidden
    /// or untouchable dimmer takes nothing.
    DisplayObject* hitTest(Point point, bool forTouch);
    DisplayObject* hitTest(Point localPoint) override { return hitTest(localPoint, true); }

protected:
    void onDispose() override;
};

} // namespace lumbrook
