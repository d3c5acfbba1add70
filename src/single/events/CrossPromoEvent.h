#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// News of the feed of other games, on the global dispatcher.
struct CrossPromoEvent : Event {
    /// A feed arrived and its slots were taken.
    static constexpr EventType<CrossPromoEvent> CROSS_PROMO_DATA_LOADED{"crossPromoDataLoaded"};
};

} // namespace lumbrook
