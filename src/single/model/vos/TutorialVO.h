#pragma once

#include <string>
#include <vector>

namespace lumbrook {

/// One step of a tutorial.
struct TutorialVO {
    std::string id;
    bool viewed = false;
    std::vector<std::vector<int>> bubbles; // Highlighted, each as {column, visible row, 1, 1, 1}.
    std::vector<std::vector<int>> touchBubbles;
    std::vector<double> allowShootingArea; // {x, y, width, height}, or empty.
};

} // namespace lumbrook
