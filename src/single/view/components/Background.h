#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

/// The backdrop of a level.
class Background : public Sprite { // UNBUILT
public:
    /// The last level of each backdrop in turn.
    static inline std::vector<int> BACKGROUNDS;

    static std::string getBackgroundForLevel(int) { return "back1"; }

    void darkenBackground(int = 1) {}
    void removeFilters() {}
};

} // namespace lumbrook
