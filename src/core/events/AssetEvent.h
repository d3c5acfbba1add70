#pragma once

#include "platform/runtime/Event.h"

#include <string>

namespace lumbrook {

/// Sent on the AssetsManager.
struct AssetEvent : Event {
    /// The clips of an animation bundle have become available.
    static constexpr EventType<AssetEvent> COMPLETE{"complete"};
    /// Every texture can be drawn again after a lost graphics context; what was drawn into textures of one's own
    /// should be drawn again.
    static constexpr EventType<AssetEvent> TEXTURES_RESTORED{"texturesRestored"};

    std::string bundleConverted;
};

} // namespace lumbrook
