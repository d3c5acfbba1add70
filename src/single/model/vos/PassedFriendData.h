#pragma once

#include <string>

namespace lumbrook {

/// The friend whom the player has just overtaken on the map.
struct PassedFriendData {
    std::string friendName;
    std::string friendId;
    int level = 0;
    std::string myPicturePath;
    std::string opponentPicturePath;
};

} // namespace lumbrook
