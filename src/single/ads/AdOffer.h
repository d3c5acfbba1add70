#pragma once

#include "platform/runtime/Callback.h"

#include <string>

namespace lumbrook {

class ViewBuilder;

/// The steps of offering an advert, for the panels that have a button for one.
class AdOffer {
public:
    static bool isReady(std::string_view placement);
    /// Shows the advert, and runs one of the actions on its outcome unless the owner is gone by then. The placement's
    /// awards have been granted when `onShown` runs.
    static void watch(Ptr<Object> owner, std::string_view placement, Action onShown, Action onDismissed = {});

    /// "+" and the amount of one of the placement's awards; empty when it has no such award.
    static std::string awardLabel(std::string_view placement, std::string_view award);
    /// Adds the button "btnAdvFree", which is good for one tap, if the placement is ready and there is a label.
    static bool addButton(const ViewBuilder& ui, const std::string& placement, std::string label, Action onShown = {});
};

} // namespace lumbrook
