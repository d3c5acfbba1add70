#pragma once

#include "single/model/vos/BubbleTypes.h"
#include "single/view/game/launcher/ColorDealer.h"

#include <optional>

namespace lumbrook {

/// What the launcher holds and what it will deal next, for an undo.
struct LauncherState {
    struct Shot {
        BubbleTypes::Type type;
        int color = 0;
    };

    std::optional<Shot> first;
    std::optional<Shot> second;
    ColorDealer dealer; // With the presets and the specials queued among them.
};

} // namespace lumbrook
