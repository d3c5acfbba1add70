#pragma once

#include "platform/display/DisplayObject.h"

namespace lumbrook {

enum class TouchPhase { Hover, Began, Moved, Ended };

/// One finger, or the mouse. From Began to Ended it stays with the object it pressed.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    Point position; // On the stage.
    Point previousPosition;
    Ref<DisplayObject> target;

    /// The position in an object's space.
    Point locationIn(Ptr<const DisplayObject> space) const;
    Point previousLocationIn(Ptr<const DisplayObject> space) const;
    /// The way since the previous position, in an object's space; null is the stage's.
    Point movement(Ptr<const DisplayObject> space = nullptr) const;
    /// True when the target is the object or lies inside it.
    bool isTouching(Ptr<const DisplayObject> object) const;
};

/// A change of one touch, sent to its target and from there up to the stage. An object that a hovering pointer has
/// just left gets one too, whose touch no longer concerns it.
struct TouchEvent : Event {
    static constexpr EventType<TouchEvent> TOUCH{"touch", Bubbles::Yes};

    Touch touch;

    /// The touch if it concerns the object (and is in that phase), else null.
    const Touch* touchOn(Ptr<const DisplayObject> object) const;
    const Touch* touchOn(Ptr<const DisplayObject> object, TouchPhase phase) const;
};

} // namespace lumbrook
