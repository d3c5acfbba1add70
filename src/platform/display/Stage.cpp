/*
 * Holds the root of the display tree and turns raw pointer input into touch events. Each finger
 * has a route of weak references from its target up to the root. A hover or press sets the route
 * by a hit test, and later phases follow it, so a drag stays with what was pressed. Changes of
 * target go through retarget(), which notifies the previous target. The current stage is kept in
 * one file-wide pointer.
 */
#include "platform/display/Stage.h"

#include "platform/display/Texture.h"
#include "platform/display/render/Painter.h"

#include <algorithm>
#include <stdexcept>

namespace lumbrook {

namespace {

constexpr int MOUSE = 0;

Stage* current = nullptr;

} // namespace

Stage::Stage(Point deviceSize) : _deviceSize(deviceSize), _size(deviceSize) {
    // A disposed stage may still be referenced somewhere, and does not prevent a new one.
    if (current && !current->isDisposed())
        throw std::logic_error("Only one stage can exist at a time");
    current = this;
}

Stage::~Stage() {
    // A disposed stage can be destroyed after its successor has taken over, and must not clear
    // that one.
    if (current == this)
        current = nullptr;
}

void Stage::onDispose() {
    _fingers.clear();
    splash = nullptr;
    Sprite::onDispose();
}

void Stage::setDeviceSize(Point deviceSize) {
    if (deviceSize == _deviceSize)
        return;
    _deviceSize = deviceSize;
    dispatch(RESIZE);
}

void Stage::setActive(bool active) {
    if (_active == active)
        return;
    _active = active;
    // Walks a copy, because retarget() runs listeners that may change `_fingers`. `_active` is
    // already set, so touches they send during deactivation are ignored.
    for (const auto& [id, finger] : std::map(_fingers))
        retarget(id, nullptr);
    _fingers.clear();
    dispatch(active ? ACTIVATE : DEACTIVATE);
}

void Stage::touch(TouchPhase phase, Point position, int finger) {
    const bool startsAfresh = phase == TouchPhase::Hover || phase == TouchPhase::Began;
    const Finger before = _fingers.contains(finger) ? _fingers[finger] : Finger{position};
    // A move or release counts only after a press, so one whose press was dropped by setActive()
    // is ignored.
    if (!_active || (!startsAfresh && !before.isDown))
        return;

    // A strong reference, as the listeners that retarget() runs may remove the target from the
    // tree.
    const Ref<DisplayObject> target = ref(startsAfresh ? hitTest(position) : firstOnStage(before));
    // Comes before the new position is stored, so the object that loses the finger is told the
    // last position it knew.
    retarget(finger, target.get());
    _fingers[finger].position = position;
    _fingers[finger].isDown = phase != TouchPhase::Hover;
    if (phase == TouchPhase::Ended)
        _fingers.erase(finger);

    // A press starts with no movement, even if the mouse last hovered elsewhere.
    const Point previous = phase == TouchPhase::Began ? position : before.position;
    if (target)
        target->dispatch(TouchEvent::TOUCH, {.touch = {finger, phase, position, previous, target}});
}

void Stage::captureTouch(int finger, Ptr<DisplayObject> newTarget) {
    // Without this test retarget() would create an entry for an unknown finger.
    if (_fingers.contains(finger))
        retarget(finger, newTarget);
}

void Stage::endHover() {
    // A pressed mouse keeps its entry, so its drag and release can still be delivered.
    if (_fingers.contains(MOUSE) && !_fingers[MOUSE].isDown) {
        retarget(MOUSE, nullptr);
        _fingers.erase(MOUSE);
    }
}

/// Points a finger at an object, and tells the one that loses it.
void Stage::retarget(int id, DisplayObject* target) {
    Finger& finger = _fingers[id];
    const Ref<DisplayObject> left = finger.route.empty() ? nullptr : finger.route.front().lock();
    finger.route.clear();
    // For a button in a panel the route is button, panel, stage. firstOnStage() falls back along
    // it if the button is removed.
    for (DisplayObject* object = target; object; object = object->parent())
        finger.route.push_back(ref(object));
    // The touch is sent without a target, which tells a loss from an ordinary hover.
    if (left && left.get() != target)
        left->dispatch(TouchEvent::TOUCH, {.touch = {id, TouchPhase::Hover, finger.position, finger.position}});
}

/// When the pressed object has left the stage, the nearest of its former ancestors gets the rest of the touch.
DisplayObject* Stage::firstOnStage(const Finger& finger) const {
    for (const auto& stop : finger.route)
        if (const Ref<DisplayObject> object = stop.lock(); contains(object))
            return object.get();
    return nullptr;
}

bool Stage::wantsHandCursor() const {
    const auto mouse = _fingers.find(MOUSE);
    // Looks at the whole route, so a label inside a button gets the button's cursor.
    return mouse != _fingers.end() && std::ranges::any_of(mouse->second.route, [this](const auto& stop) {
               const Ref<DisplayObject> object = stop.lock();
               return contains(object) && object->useHandCursor;
           });
}

bool Stage::isUnderPointer(const DisplayObject& object) const {
    const auto mouse = _fingers.find(MOUSE);
    return mouse != _fingers.end() && contains(&object) &&
           std::ranges::any_of(mouse->second.route,
                               [&object](const auto& stop) { return stop.lock().get() == &object; });
}

DisplayObject* Stage::hitTest(Point localPoint) {
    DisplayObject* hit = touchable && !splash ? Sprite::hitTest(localPoint) : nullptr;
    // Falls back to the stage itself, so a hover or press has a target even on empty ground or
    // under the splash.
    return hit ? hit : this;
}

void Stage::draw(Painter& painter) const {
    Sprite::draw(painter);
    if (!splash)
        return;
    // The larger ratio covers the stage without distortion. A 200 by 200 splash on a 400 by 800
    // stage grows fourfold to 800 by 800 and starts at x -200, cut equally at both sides.
    const Point size = splash->size() * std::max(_size.x / splash->width(), _size.y / splash->height());
    painter.drawTexture(*splash, {0, 0, splash->width(), splash->height()},
                        {(_size.x - size.x) / 2, 0, size.x, size.y});
}

Stage& currentStage() {
    if (!current)
        throw std::logic_error("There is no stage");
    return *current;
}

bool hasStage() {
    return current != nullptr;
}

} // namespace lumbrook
