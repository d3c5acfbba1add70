#pragma once

#include "platform/data/Value.h"

#include <optional>

namespace lumbrook {

/// Decides whether a level begins with the offer of the mystery box.
struct NeedBoostOffer {
    /// The columns of the rule's "filter".
    enum class Assistance { Normal, Rigged, Easy };

    /// For the level that is about to begin.
    static bool isDue();

    /// Takes the first entry of the configuration's NEED_BOOST_CHANCE.
    bool isAllowedBy(const Value& rule) const;

    int level = 0;
    bool hasTutorial = false;
    bool isBuyer = false;
    std::optional<Assistance> assistance;
};

} // namespace lumbrook
