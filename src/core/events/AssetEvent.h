#pragma once

#include "platform/runtime/Event.h"

#include <string>

namespace lumbrook {

/// Sent on the AssetsManager when the clips of an animation bundle have become available.
struct AssetEvent : Event {
    static constexpr EventType<AssetEvent> COMPLETE{"complete"};

    std::string bundleConverted;
};

} // namespace lumbrook
