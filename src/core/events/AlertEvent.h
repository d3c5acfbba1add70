#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// The button pressed on a generic alert, dispatched on the alert just before it closes.
struct AlertEvent : Event {
    static constexpr EventType<AlertEvent> ON_OK{"onOk"};
    static constexpr EventType<AlertEvent> ON_CANCEL{"onCancel"};
    static constexpr EventType<AlertEvent> ON_YES{"onYes"};
    static constexpr EventType<AlertEvent> ON_NO{"onNo"};
};

} // namespace lumbrook
