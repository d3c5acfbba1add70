#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// News of the treasure chests, on the global dispatcher.
struct TreasureChestsEvent : Event {
    static constexpr EventType<TreasureChestsEvent> ON_END{"TreasureChestsEvent:onEnd"};
};

} // namespace lumbrook
