/*
 * Scrolls content behind a clip rectangle by giving the content sprite a negative y. Drags, wheel
 * steps and flings all pass through setScrollPosition(), which clamps the position and reports
 * changes. onFrame() measures the speed during a drag, carries it on after the release and then
 * places the thumb.
 */
#include "platform/display/ScrollContainer.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace lumbrook {

namespace {

// In the container's own units, as the finger's position is converted before the comparison.
constexpr double DRAG_THRESHOLD = 12;
constexpr double FRICTION = 0.95;       // The share of its speed that a fling keeps each frame.
constexpr double MIN_SPEED = 0.2;       // Units a frame.
constexpr double SPEED_SMOOTHING = 0.5; // The weight of the latest frame in a drag's speed.
constexpr double MIN_THUMB_LENGTH = 40;
constexpr double THUMB_MARGIN = 2;
constexpr int THUMB_LINGER_FRAMES = 40;
constexpr double THUMB_FADE_FRAMES = 15;

} // namespace

ScrollContainer::ScrollContainer(double width, double height) : _content(make<Sprite>()) {
    clipRect = Rectangle{0, 0, width, height};
}

void ScrollContainer::setUp() {
    Sprite::setUp();
    addChild(_content);
    on(TouchEvent::TOUCH, this, &ScrollContainer::onTouch);
    runtime().on(Event::ENTER_FRAME, this, &ScrollContainer::onFrame);
    currentStage().on(MouseEvent::WHEEL, this, &ScrollContainer::onWheel);
}

void ScrollContainer::setThumb(Ref<DisplayObject> thumb) {
    release(_thumb);
    // The thumb is a child of the container and not of the content, so it stays put while the
    // content moves.
    _thumb = addChild(std::move(thumb));
    updateThumb();
}

void ScrollContainer::setScrollPosition(double position) {
    position = std::clamp(position, 0.0, maxScrollPosition());
    // A position clamped back to the present one sends no event and does not wake the thumb.
    if (position == scrollPosition())
        return;
    _content->y = -position;
    _framesAtRest = 0;
    dispatch(Event::CHANGE);
}

double ScrollContainer::maxScrollPosition() const {
    // Content that ends at 500 in a window 200 high gives 300; content that fits gives 0.
    return std::max(_content->localBounds().bottom() - clipRect->height, 0.0);
}

void ScrollContainer::setWidth(double width) {
    clipRect->width = width;
}

void ScrollContainer::setHeight(double height) {
    clipRect->height = height;
}

DisplayObject* ScrollContainer::hitTest(Point localPoint) {
    DisplayObject* hit = Sprite::hitTest(localPoint);
    // With no child hit, the container can still take the press itself, so a drag may start in a
    // gap.
    return hit ? hit : DisplayObject::hitTest(localPoint);
}

void ScrollContainer::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch;
    if (touch.phase == TouchPhase::Began) {
        _finger = touch.id;
        _pressY = touch.locationIn(this).y;
        _velocity = 0;
    } else if (_finger != touch.id) {
        return;
    } else if (touch.phase != TouchPhase::Moved) {
        // Stage::retarget() tells the loser of a touch with a Hover that has no touch.target. If
        // that comes from a descendant, this container's own capture may have caused it, and the
        // drag must go on.
        if (touch.target || event.target == this) {
            _finger.reset();
            _isDragging = false;
        }
    } else if (_isDragging) {
        setScrollPosition(scrollPosition() - touch.movement(this).y);
    } else if (std::abs(touch.locationIn(this).y - _pressY) > DRAG_THRESHOLD && maxScrollPosition() > 0) {
        _isDragging = true;
        currentStage().captureTouch(touch.id, this);
    }
}

void ScrollContainer::onWheel(const MouseEvent& event) {
    if (_isDragging || !currentStage().isUnderPointer(*this))
        return;
    // Ends a running fling, which would otherwise add to the wheel step.
    _velocity = 0;
    setScrollPosition(scrollPosition() - event.delta * scrollStep);
}

void ScrollContainer::onFrame() {
    if (_isDragging) {
        // From rest, two frames that each move 10 units give speeds of 5 and then 7.5.
        _velocity = std::lerp(_velocity, scrollPosition() - _lastFramePosition, SPEED_SMOOTHING);
    } else {
        _velocity = std::abs(_velocity) < MIN_SPEED ? 0 : _velocity * FRICTION;
        // Also at rest, since the content may have shrunk.
        setScrollPosition(scrollPosition() + _velocity);
    }
    _lastFramePosition = scrollPosition();
    ++_framesAtRest;
    updateThumb();
}

void ScrollContainer::updateThumb() {
    if (!_thumb)
        return;
    const double range = maxScrollPosition();
    // Sprite::hitTest() skips it, so touches reach the content beneath.
    _thumb->touchable = false;
    _thumb->visible = range > 0;
    if (!_thumb->visible)
        return;
    const double window = clipRect->height;
    // A window of 200 with a range of 300 gives 200 * 200 / 500 = 80. At position 150 the thumb
    // then sits at 120 * 150 / 300 = 60. The return above keeps a range of 0 out of that division.
    const double length = std::max(window * window / (window + range), MIN_THUMB_LENGTH);
    _thumb->setHeight(length);
    _thumb->setPosition(
        {clipRect->width - _thumb->width() - THUMB_MARGIN, (window - length) * scrollPosition() / range});
    // Opaque up to frame 40 at rest, about a third at 50 and gone at 55.
    _thumb->alpha = std::clamp(1 - (_framesAtRest - THUMB_LINGER_FRAMES) / THUMB_FADE_FRAMES, 0.0, 1.0);
}

} // namespace lumbrook
