#include "platform/display/Touch.h"

namespace lumbrook {

Point Touch::locationIn(Ptr<const DisplayObject> space) const {
    return space ? space->globalToLocal(position) : position;
}

Point Touch::previousLocationIn(Ptr<const DisplayObject> space) const {
    return space ? space->globalToLocal(previousPosition) : previousPosition;
}

Point Touch::movement(Ptr<const DisplayObject> space) const {
    return locationIn(space) - previousLocationIn(space);
}

bool Touch::isTouching(Ptr<const DisplayObject> object) const {
    return target && target->isInside(object);
}

const Touch* TouchEvent::touchOn(Ptr<const DisplayObject> object) const {
    // An earlier listener may have taken the target out of the tree; the touch still concerns those it bubbles through.
    const bool isOnRoute = touch.target && object && object.get() == currentTarget;
    return isOnRoute || touch.isTouching(object) ? &touch : nullptr;
}

const Touch* TouchEvent::touchOn(Ptr<const DisplayObject> object, TouchPhase phase) const {
    return touch.phase == phase ? touchOn(object) : nullptr;
}

} // namespace lumbrook
