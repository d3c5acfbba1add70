#pragma once

#include "platform/runtime/Event.h"
#include "single/ads/vo/AdTriggerVO.h"

namespace lumbrook {

/// The outcome of the latest request for an advert, on the global dispatcher.
struct AdEvent : Event {
    /// The placement's awards have been granted.
    static constexpr EventType<AdEvent> AD_SHOWN{"AdEvent::adShown"};
    static constexpr EventType<AdEvent> AD_DISMISSED{"AdEvent::adDismissed"};
    /// A rewarded video has closed, whether it was watched or not. Sent before the dismissal, when there is one.
    static constexpr EventType<AdEvent> AD_COMMON_DISMISSED{"AdEvent::adCommonDismissed"};

    /// The placement of the request; null when there was none.
    Ref<AdTriggerVO> triggerData;
};

} // namespace lumbrook
