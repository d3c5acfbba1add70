#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

struct MouseEvent;
struct TouchEvent;

/// A window onto taller content, dragged and flung vertically, with hard ends and a floating bar.
///
/// Put the content into content(). Setting the width or height resizes the window. A drag takes the touch away from
/// whatever it pressed, so that scrolling a list does not trigger its buttons. Sends Event::CHANGE as it moves.
class ScrollContainer : public Sprite {
public:
    explicit ScrollContainer(double width = 0, double height = 0);

    Sprite& content() const { return *_content; }
    /// The bar, usually a vertical Scale3Image. It shows at the right edge while the content moves.
    void setThumb(Ref<DisplayObject> thumb);
    const Ref<DisplayObject>& thumb() const { return _thumb; }

    /// How far the content has moved up, from 0 to maxScrollPosition().
    double scrollPosition() const { return -_content->y; }
    void setScrollPosition(double position);
    double maxScrollPosition() const;
    /// How far one notch of the mouse wheel moves the content, while the pointer is over the window.
    double scrollStep = 1;

    void setWidth(double width) override;
    void setHeight(double height) override;
    Rectangle localBounds() const override { return *clipRect; }
    DisplayObject* hitTest(Point localPoint) override;

protected:
    void setUp() override;

private:
    void onTouch(const TouchEvent& event);
    void onWheel(const MouseEvent& event);
    void onFrame();
    void updateThumb();

    Ref<Sprite> _content;
    Ref<DisplayObject> _thumb;
    std::optional<int> _finger;
    double _pressY = 0;
    bool _isDragging = false;
    double _velocity = 0; // Units a frame.
    double _lastFramePosition = 0;
    int _framesAtRest = 0;
};

} // namespace lumbrook
