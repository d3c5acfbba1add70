#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// The outcome of the latest request for an advert, on the global dispatcher.
struct AdEvent : Event {
    /// The placement's awards have been granted.
    static constexpr EventType<AdEvent> AD_SHOWN{"AdEvent::adShown"};
    static constexpr EventType<AdEvent> AD_DISMISSED{"AdEvent::adDismissed"};
};

} // namespace lumbrook
