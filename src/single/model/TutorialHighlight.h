#pragma once

#include "platform/display/Geometry.h"

#include <string>

namespace lumbrook {

/// A cut-out of the tutorial's dimmer, in stage units.
struct TutorialHighlight {
    std::string type = "rect"; // TutorialsModel::TUTORIAL_BUBBLE_ELLIPSE and its kin.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool boardBubble = false; // Until it is mapped, x is a column and y a visible row, and the size counts cells.
    double angle = 0;         // Degrees: not 0 makes it the launcher's path.
    double rectRadius = 8;
    int columns = 0; // Of a mapped board cell.
    int rows = 0;

    Rectangle rectangle() const { return {x, y, width, height}; }
};

} // namespace lumbrook
