#pragma once

#include <string>
#include <vector>

namespace lumbrook {

/// A friend, or a made-up opponent on one level.
struct FriendVO {
    std::string userId;
    std::string username;
    std::string photoPath;
    std::vector<int> highScores; // By level number minus one.
    bool isFake = false;
};

} // namespace lumbrook
