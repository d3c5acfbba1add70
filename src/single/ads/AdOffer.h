#pragma once

#include "core/ui/ViewBuilder.h"

namespace lumbrook {

/// A panel's button for watching an advert, which is good for one tap.
struct AdOffer {
    /// "+" and the amount of one of the placement's awards; empty when it has no such award.
    static std::string awardLabel(std::string_view placement, std::string_view award);

    /// Adds the button "btnAdvFree", if the placement is ready and there is a label.
    void addTo(const ViewBuilder& ui) const;

    std::string placement;
    std::string label;
    // One of these runs on the outcome, unless the panel is gone by then.
    Action onShown; // The placement's awards have been granted.
    Action onDismissed;
};

} // namespace lumbrook
