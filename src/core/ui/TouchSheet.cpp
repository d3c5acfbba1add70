/*
 * Moves and scales one object behind a viewport while clamping its bounds. onTouch() keeps track
 * of the fingers that are down and passes a touch to the drag path or to pinch(). These and
 * scroll() work out the wanted bounds and send them through clampedPosition(), where
 * adjustPosition() clamps them and reports a reached end. The sheet listens to its own
 * Event::CHANGE to round the content's position.
 */
#include "core/ui/TouchSheet.h"

#include "core/events/ScreenEvent.h"
#include "core/utils/AlignUtil.h"
#include "platform/data/Numbers.h"
#include "platform/tween/Tween.h"

namespace lumbrook {

namespace {

constexpr double THROW_FACTOR = 10;       // Times the finger's last movement.
constexpr double MIN_GLIDE_DISTANCE = 10; // A shorter way is not worth a glide.
constexpr double PINCH_SHARE = 0.1;
constexpr Duration SCROLL_DURATION = seconds(0.3);

// Content exactly as wide as the viewport has no way to scroll; its share is 0 instead of a
// division by zero.
double shareOf(double part, double whole) {
    return whole != 0 ? part / whole : 0;
}

} // namespace

TouchSheet::TouchSheet(Ref<DisplayObject> contents, const Rectangle& viewport, double scrollSlack, double zoomSlack,
                       bool clip)
    : scrollerTolerance(scrollSlack), zoomTolerance(zoomSlack), _contents(std::move(contents)), _viewport(viewport),
      _isClipping(clip) {
    if (clip)
        clipRect = viewport;
}

void TouchSheet::setUp() {
    Sprite::setUp();
    addChild(_contents);
    on(TouchEvent::TOUCH, this, &TouchSheet::onTouch);
    on(Event::CHANGE, this, &TouchSheet::roundPosition);
}

void TouchSheet::onDispose() {
    Sprite::onDispose();
    _contents.reset();
}

void TouchSheet::setContents(Ref<DisplayObject> contents) {
    if (_contents && _contents->parent() == this)
        _contents->removeFromParent();
    _contents = std::move(contents);
    addChild(_contents);
}

void TouchSheet::setViewport(const Rectangle& viewport) {
    _viewport = viewport;
    if (_isClipping)
        clipRect = viewport;
    zoomOutAndReset();
}

void TouchSheet::setEnabled(bool enabled) {
    dispatch(Event::CHANGE);
    _enabled = enabled;
}

void TouchSheet::scroll(Point delta, bool tweened, bool checkNextZone) {
    if (!_enabled)
        return;
    const Point destination = clampedPosition(_contents->bounds().translated(delta), heldTolerance(), checkNextZone);
    if (tweened)
        glideTo(destination, SCROLL_DURATION);
    else
        _contents->setPosition(destination);
    // For a tweened scroll this goes out as the glide starts, and announceRest() sends another at
    // its end.
    dispatch(Event::CHANGE);
}

void TouchSheet::autoZoom(Point point, bool tweened, bool checkNextZone) {
    zoomOutAndReset();
    // After the reset a content point lies at point * scale. With a viewport 800 wide, a scale of
    // 2 and a point at x 300, the content moves by 400 - 600 = -200, before clamping.
    if (lockZoom)
        scroll(_viewport.size() * 0.5 - point * _contents->scaleX, tweened, checkNextZone);
    else
        dispatch(Event::CHANGE);
}

void TouchSheet::zoomOutAndReset() {
    _contents->x = _contents->y = _contents->pivotX = _contents->pivotY = 0;
    const Rectangle size = _contents->localBounds();
    // Content of 2000 by 1000 in a viewport of 800 by 600 gets the scale 600 / 1000 = 0.6, so it
    // fills the height and is 1200 wide.
    if (!size.isEmpty())
        _contents->setScale(size.height > size.width ? _viewport.width / size.width : _viewport.height / size.height);
    dispatch(Event::CHANGE);
}

int TouchSheet::adjustPosition(Rectangle& area, double tolerance, bool checkNextZone) {
    // The limits lie inside the viewport by the tolerance. For a height from 0 to 600 and a
    // tolerance of 20, the content's top may come down to 20 and its bottom up to 580.
    const Rectangle limits = _viewport.inflated(-tolerance, -tolerance);
    const auto report = [this](int code) {
        dispatch(ScreenEvent::CONTENT_BOUNDS_ADJUSTED, {.vBoundsCode = code});
        return code;
    };
    // A bounding point right at the top end must not keep that end from being reported.
    if (const double excess = std::trunc(area.y + boundingPoint.y); excess > 0 && -boundingPoint.y < limits.top())
        area.y -= excess;
    area.x = std::min(area.x, limits.left());
    // Applied last, so this edge wins: content 600 wide within limits from 0 to 800 ends at x 200.
    area.x = std::max(area.x, limits.right() - area.width);
    // Rounding ignores an overshoot of less than half a unit. With checkNextZone the top is
    // reported first and the bottom is then not tested, so a call reports one end at most.
    if (roundHalfUp(area.top()) > limits.top()) {
        area.y = limits.top();
        if (checkNextZone)
            return report(1);
    }
    if (roundHalfUp(area.bottom()) < limits.bottom()) {
        area.y = limits.bottom() - area.height;
        if (checkNextZone)
            return report(-1);
    }
    return 0;
}

void TouchSheet::moveToTop() {
    _contents->y = 0;
}

void TouchSheet::moveToBottom() {
    _contents->y = _viewport.bottom() - _contents->height();
}

Point TouchSheet::scrollPos() const {
    // Content 1200 wide at x -100, in a viewport 800 wide at 0, gives 100 / 400 = 0.25.
    const Rectangle area = _contents->bounds();
    return {shareOf(_viewport.x - area.x, area.width - _viewport.width),
            shareOf(_viewport.y - area.y, area.height - _viewport.height)};
}

void TouchSheet::onTouch(const TouchEvent& event) {
    const Touch* touch = event.touchOn(this);
    // The touch's own entry goes first, so _fingers holds just the other fingers when the cases
    // below are chosen. With two or more others down, the touch is recorded but moves nothing.
    _fingers.erase(event.touch.id);
    if (!touch || touch->phase == TouchPhase::Hover)
        return;
    if (_enabled && _fingers.empty())
        onOneFinger(*touch);
    else if (_enabled && _fingers.size() == 1)
        pinch(*touch, _fingers.begin()->second);
    if (touch->phase != TouchPhase::Ended)
        _fingers[touch->id] = touch->position;
    else if (_fingers.empty())
        _drag.reset();
}

void TouchSheet::onOneFinger(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // Stops a running glide, so that contentStart is where the finger caught the content.
        killTweensOf(_contents);
        _drag = Drag{.touchStart = touch.locationIn(this), .contentStart = _contents->bounds().position()};
    } else if (_drag && touch.phase == TouchPhase::Moved) {
        drag(touch);
    } else if (_drag && _drag->isDragging) {
        throwContents();
    }
}

void TouchSheet::drag(const Touch& touch) {
    const Point way = touch.locationIn(this) - _drag->touchStart;
    // Once the threshold is passed the drag stays on, even if the finger comes back near its
    // start.
    _drag->isDragging |= way.length() > MIN_DRAG_DISTANCE;
    if (!_drag->isDragging)
        return;
    _drag->lastMovement = touch.movement(this);
    const Rectangle area = _contents->bounds();
    // Measured from the start of the drag rather than from the last step, so movement lost to the
    // clamp does not add up.
    const Rectangle wanted = area.translated(_drag->contentStart + way - area.position());
    const Point destination = clampedPosition(wanted, heldTolerance(), true);
    _contents->setPosition(destination);
    dispatch(Event::CHANGE);
}

void TouchSheet::throwContents() {
    Rectangle area = _contents->bounds();
    if (_drag->lastMovement.length() > MIN_THROW_DISTANCE)
        area = area.translated(_drag->lastMovement * THROW_FACTOR);
    dispatch(Event::COMPLETE);
    // Dragging allowed twice this tolerance, so content held beyond the single slack is brought
    // back on release.
    const Point destination = clampedPosition(area, scrollerTolerance, true);
    if (distance(_contents->position(), destination) > MIN_GLIDE_DISTANCE) {
        glideTo(destination, THROW_INERTIA_DELAY);
    } else {
        _contents->setPosition(destination);
        announceRest();
    }
}

void TouchSheet::pinch(const Touch& moved, Point otherFinger) {
    // Comes before the tests below, so a second finger ends the drag, and its throw, even with the
    // zoom locked.
    if (_drag)
        _drag->isDragging = false;
    const double previousSpan = distance(moved.previousPosition, otherFinger);
    if (lockZoom || moved.phase != TouchPhase::Moved || previousSpan == 0)
        return;
    // The content point that was midway between the fingers becomes the pivot and is put at their
    // new midpoint, so it stays between them while the content scales.
    const Point pivot = _contents->globalToLocal((moved.previousPosition + otherFinger) * 0.5);
    _contents->pivotX = pivot.x;
    _contents->pivotY = pivot.y;
    _contents->setPosition(globalToLocal((moved.position + otherFinger) * 0.5));
    clampContents();
    const double ratio = distance(moved.position, otherFinger) / previousSpan;
    // If the span grows from 100 to 120, the ratio is 1.2 and the scale is multiplied by 1.02.
    _contents->setScale(_contents->scaleX * (1 + (ratio - 1) * PINCH_SHARE));
    adjustZoom();
    // The new scale has changed the bounds, so they are clamped again.
    clampContents();
    dispatch(Event::CHANGE);
}

void TouchSheet::adjustZoom() {
    const Rectangle size = _contents->localBounds();
    const bool isTall = size.height > size.width;
    const double side = isTall ? size.width : size.height;
    const double scale = std::min(_contents->scaleX, 1 + zoomTolerance);
    // With a viewport 500 wide, content 1000 by 2000, a held tolerance of 40, a zoom tolerance of
    // 0.1 and a scale of 0.3, the least side is 500 - 40 - 30 = 430, which raises the scale to
    // 0.43.
    const double leastSide =
        (isTall ? _viewport.width : _viewport.height) - heldTolerance() - zoomTolerance * side * scale;
    _contents->setScale(std::max(scale, shareOf(leastSide, side)));
}

Point TouchSheet::clampedPosition(Rectangle area, double tolerance, bool checkNextZone) {
    adjustPosition(area, tolerance, checkNextZone);
    // The clamp works on the top left corner, but the position refers to the pivot: a left edge at
    // 10, a pivot of 50 and a scale of 2 give x 110.
    return area.position() + Point{_contents->pivotX * _contents->scaleX, _contents->pivotY * _contents->scaleY};
}

void TouchSheet::clampContents() {
    const Point destination = clampedPosition(_contents->bounds(), scrollerTolerance, true);
    _contents->setPosition(destination);
}

void TouchSheet::glideTo(Point destination, Duration duration) {
    tween(_contents, duration)
        .position(destination)
        .onUpdate({this, &TouchSheet::roundPosition})
        .onComplete({this, &TouchSheet::announceRest});
}

void TouchSheet::announceRest() {
    // CHANGE goes first, so the sheet has rounded the position before COMPLETE is sent.
    dispatch(Event::CHANGE);
    dispatch(Event::COMPLETE);
}

void TouchSheet::roundPosition() {
    AlignUtil::position(_contents, _contents->x, _contents->y, ROUND_COORDINATES);
}

} // namespace lumbrook
