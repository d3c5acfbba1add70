#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/tween/Duration.h"

#include <map>

namespace lumbrook {

/// Shows one large object through a viewport, to be dragged and thrown with one finger and pinched with two.
///
/// It sends Event::CHANGE when the content has moved, Event::COMPLETE when a drag is released and when a movement has
/// come to rest, and ScreenEvent::CONTENT_BOUNDS_ADJUSTED when the content is pulled against its top or bottom end.
/// Objects inside the content receive the same touches.
class TouchSheet : public Sprite {
public:
    static inline double MIN_DRAG_DISTANCE = 50;
    static inline double MIN_THROW_DISTANCE = 2;
    static inline Duration THROW_INERTIA_DELAY = seconds(0.7);
    static inline bool ROUND_COORDINATES = true;

    TouchSheet(Ref<DisplayObject> contents, const Rectangle& viewport, double scrollSlack = 0, double zoomSlack = 0,
               bool clip = false);

    /// How far the content may rest past the viewport's edges; twice that while it is held.
    double scrollerTolerance;
    /// How far a pinch may go beyond full size and below the viewport's.
    double zoomTolerance;
    bool lockZoom = false;
    /// The content's top edge stays at or above minus this point's y.
    Point boundingPoint;
    /// Kept for the owner; the sheet does not use it.
    Point topBoundaryPoint;

    const Ref<DisplayObject>& contents() const { return _contents; }
    /// Takes the old content out, without disposing of it, and puts the new one on top.
    void setContents(Ref<DisplayObject> contents);
    const Rectangle& viewport() const { return _viewport; }
    /// Clips to the new viewport when the sheet clips, and resets the content to it.
    void setViewport(const Rectangle& viewport);
    /// A disabled sheet ignores touches and scroll().
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// `checkNextZone` asks for the report of an end that was reached.
    void scroll(Point delta, bool tweened = false, bool checkNextZone = false);
    /// Resets, and with the zoom locked centres a point of the content.
    void autoZoom(Point point, bool tweened = false, bool checkNextZone = false);
    /// Scales the content to the viewport along its shorter side and puts it at (0, 0).
    void zoomOutAndReset();
    /// Clamps bounds of the content. Gives the vBoundsCode that it reported, or 0.
    int adjustPosition(Rectangle& area, double tolerance, bool checkNextZone = true);
    // Unclamped and unannounced.
    void moveToTop();
    void moveToBottom();
    /// From 0 at the start to 1 at the end, on each axis.
    Point scrollPos() const;

protected:
    void setUp() override;
    void onDispose() override;

private:
    struct Drag {
        Point touchStart;
        Point contentStart;
        Point lastMovement;
        bool isDragging = false;
    };

    void onTouch(const TouchEvent& event);
    void onOneFinger(const Touch& touch);
    void drag(const Touch& touch);
    void throwContents();
    void pinch(const Touch& moved, Point otherFinger);
    void adjustZoom();
    /// The content's position that brings its bounds to `area`, as far as the clamp allows.
    Point clampedPosition(Rectangle area, double tolerance, bool checkNextZone);
    void clampContents();
    double heldTolerance() const { return 2 * scrollerTolerance; }
    void glideTo(Point destination, Duration duration);
    void announceRest();
    void roundPosition();

    Ref<DisplayObject> _contents;
    Rectangle _viewport;
    bool _isClipping;
    bool _enabled = true;
    std::optional<Drag> _drag;
    std::map<int, Point> _fingers; // Where on the stage each finger that is down was last seen.
};

} // namespace lumbrook
