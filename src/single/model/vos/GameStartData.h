#pragma once

#include <string>
#include <vector>

namespace lumbrook {

/// What the game screen is shown with.
struct GameStartData {
    int level = 0;
    std::vector<std::string> boosters; // Already taken from the player's stock.
    bool isQuest = false;
};

} // namespace lumbrook
