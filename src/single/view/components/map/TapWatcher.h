#pragma once

#include "core/ui/TouchSheet.h"

namespace lumbrook {

/// Tells a tap from a drag of the map. What lies on the map moves with the finger, so it is still under it at the end.
class TapWatcher {
public:
    void follow(const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            _start = touch.position;
            _wasDrag = false;
        } else if (touch.phase != TouchPhase::Hover) {
            _wasDrag |= distance(_start, touch.position) > TouchSheet::MIN_DRAG_DISTANCE;
        }
    }
    bool wasDrag() const { return _wasDrag; }

private:
    Point _start;
    bool _wasDrag = false;
};

} // namespace lumbrook
