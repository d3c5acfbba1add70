#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// How a request for an advert ended, on the global dispatcher.
struct AdEvent : Event {
    /// Its awards have been granted already.
    static constexpr EventType<AdEvent> AD_SHOWN{"AdEvent::adShown"};
    static constexpr EventType<AdEvent> AD_DISMISSED{"AdEvent::adDismissed"};
};

} // namespace lumbrook
