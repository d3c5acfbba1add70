#pragma once

#include "core/vos/InitObj.h"
#include "platform/runtime/Event.h"

#include <string>

namespace lumbrook {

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

    std::string screenName;
    InitObj initObj;
    int vBoundsCode = 0; // 1 at the content's top end, -1 at its bottom end.
};

} // namespace lumbrook
