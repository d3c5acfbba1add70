#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Object.h"

namespace lumbrook {

/// The feed of other games to recommend.
class CrossPromotionModel : public Object { // UNBUILT
public:
    static constexpr bool ENABLE_CROSS_PROMOTION = true;

    void loadCrossPromoData(const std::string&) {}
    void preloadPromoImages() {}
    bool hasPromoGames(std::string_view) const { return false; }
};

} // namespace lumbrook
