#pragma once

#include "core/ui/ViewBuilder.h"
#include "single/events/OpenPanelEvent.h"

namespace lumbrook {

/// A button on the map that opens a sale's panel.
class SaleBar : public Sprite {
protected:
    /// `sale` completes the keys of the label and the tooltip. Returns a builder for the rest of the layout key.
    ViewBuilder createButton(std::string layoutKey, std::string_view texture, const std::string& sale,
                             OpenPanelEvent::Type panel);
    /// Shows or hides the bar, and tells the map when that changes, so that the bars close up.
    void setShown(bool isShown);
};

} // namespace lumbrook
