#pragma once

#include "core/vos/InitObj.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"

#include <string>

namespace lumbrook {

class Screen;

/// Requests for a screen change and reports on its steps. All but the last travel on the global dispatcher.
struct ScreenEvent : Event {
    static constexpr EventType<ScreenEvent> CHANGE_SCREEN{"changeScreen"};
    /// A change was accepted; the new screen's assets are about to load.
    static constexpr EventType<ScreenEvent> LOAD_SCREEN{"loadScreen"};
    static constexpr EventType<ScreenEvent> ON_HIDE{"onHide"};
    static constexpr EventType<ScreenEvent> ON_SHOW{"onShow"};
    static constexpr EventType<ScreenEvent> SCREEN_READY{"screenReady"};
    /// The virtual stage changed its size.
    static constexpr EventType<ScreenEvent> RESIZE{"resize"};
    /// On a TouchSheet whose content was pulled against one of its ends.
    static constexpr EventType<ScreenEvent> CONTENT_BOUNDS_ADJUSTED{"ScreenEvent::contentBoundsAdjusted"};
    // Reserved: nothing sends these.
    static constexpr EventType<ScreenEvent> ON_INDICATOR_SHOW{"onIndicatorShow"};
    static constexpr EventType<ScreenEvent> ON_INDICATOR_HIDE{"onIndicatorHide"};
    static constexpr EventType<ScreenEvent> POP_SCREEN{"popScreen"};

    std::string screenName;
    InitObj initObj;
    // Declared for a change of screen, though no sender sets them.
    bool fading = false;
    double delay = 0;
    Ref<Screen> screen;
    int vBoundsCode = 0; // 1 at the content's top end, -1 at its bottom end.
    int hBoundsCode = 0; // Declared for a sideways sheet; nothing sets it.
};

} // namespace lumbrook
