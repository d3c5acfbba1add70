#pragma once

#include "core/ui/Screen.h"

namespace lumbrook {

/// The level map, where the player spends the time between levels.
class MapScreen : public Screen { // UNBUILT
public:
    static inline bool ENABLE_DAILY_BONUS = true;
    static inline bool ENABLE_VIP_LOUNGE = false;
    static inline bool ENABLE_SPECIAL_SALE = false;
};

} // namespace lumbrook
