#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Cannon;
class Image;
struct TouchEvent;

/// The turning arrows between the launcher's two bubbles. A tap on them swaps the bubbles.
class SwapArrows : public Sprite {
public:
    explicit SwapArrows(Cannon& cannon) : _cannon(cannon) {}

    /// While this is true a touch neither aims nor shoots.
    bool isMouseOver() const { return _isPressed; }

protected:
    void setUp() override;

private:
    void onTouch(const TouchEvent& event);
    void showArrows();
    void hideArrows();
    /// A point in the area's own units that lies on one of its parts.
    static bool isOnArea(Point point);

    Cannon& _cannon;
    Ref<Image> _arrows;
    Ref<Sprite> _area;
    bool _isPressed = false;
};

} // namespace lumbrook
