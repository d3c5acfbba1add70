#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// The keys of a phone, and of a keyboard as far as the game has a use for them. Escape is Back.
enum class Key { Other, Back, Menu, Enter, Space, Left, Right, Up, Down, F };

/// Sent on the stage.
struct KeyboardEvent : Event {
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown"};
    static constexpr EventType<KeyboardEvent> KEY_UP{"keyUp"};

    Key key = Key::Other;
    bool ctrlKey = false;
};

} // namespace lumbrook
