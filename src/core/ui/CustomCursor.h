#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

class DisplayObject;
class Sprite;

/// A picture that follows the pointer while it hovers over a target.
class CustomCursor {
public:
    /// Where cursors are shown; without it, inside their target.
    static inline Weak<Sprite> CURSORS_LAYER;

    /// Replaces the target's cursor. It lasts until it is removed or the target is disposed.
    static void setCustomCursor(Ptr<Sprite> target, Ref<DisplayObject> cursor, Point offset = {},
                                bool hidePointer = false);
    static void removeCustomCursor(Ptr<Sprite> target);
};

} // namespace lumbrook
