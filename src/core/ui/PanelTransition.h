#pragma once

#include "platform/display/Geometry.h"

#include <optional>

namespace lumbrook {

/// The state that a panel comes from or goes to. What is unset does not change.
struct PanelPose {
    std::optional<double> x;
    std::optional<double> y;
    Point stages; // Added to x and y, in widths and heights of the stage.
    std::optional<double> scale;
    std::optional<double> alpha;
};

/// How a panel enters and leaves. Without a closing pose it leaves the way it came.
struct PanelTransition {
    PanelPose opening;
    std::optional<PanelPose> closing;
};

} // namespace lumbrook
