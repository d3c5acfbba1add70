#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Event.h"

namespace lumbrook {

/// The outcome of a batch of queued calls, sent on ServiceCaller::callbackDispatcher().
struct ServiceEvent : Event {
    static constexpr EventType<ServiceEvent> ON_RESPONSE{"onResponse"};
    // Reserved: nothing sends these.
    static constexpr EventType<ServiceEvent> ON_SUCCESS{"onSuccess"};
    static constexpr EventType<ServiceEvent> ON_FAIL{"onFail"};

    Value response; // None after a failure.
};

} // namespace lumbrook
