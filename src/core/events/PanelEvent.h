#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

class Panel;

/// The steps in the life of a panel.
struct PanelEvent : Event {
    // From a panel to the pop-up manager.
    static constexpr EventType<PanelEvent> ON_CREATE{"onPanelCreate", Bubbles::Yes};
    static constexpr EventType<PanelEvent> ON_CONTENT_READY{"onContentReady", Bubbles::Yes};
    static constexpr EventType<PanelEvent> ON_CLOSE{"onPanelClose", Bubbles::Yes};

    // From the pop-up manager, on the panel, without a panel of their own: the panel is the event's target.
    static constexpr EventType<PanelEvent> ON_OPEN_TRANSITION_COMPLETE{"onOpenTransitionComplete"};
    static constexpr EventType<PanelEvent> ON_CLOSE_TRANSITION_START{"onCloseTransitionStart"};

    // From the pop-up manager, on the global dispatcher.
    static constexpr EventType<PanelEvent> PANEL_OPENED{"panelOpened"};
    static constexpr EventType<PanelEvent> PANEL_CLOSED{"panelClosed"};

    // Reserved: nothing sends it.
    static constexpr EventType<PanelEvent> ON_STAGE_RESIZE{"onStageResize"};

    Ref<Panel> panel;
};

} // namespace lumbrook
