#pragma once

#include <string>

namespace lumbrook {

/// A gift that a friend sent to the player.
struct MessageVO {
    std::string requestId;
    std::string gift; // A booster name, "life" or "lifeRefill".
    int quantity = 0;
    std::string targetName;
    std::string targetId;
    std::string senderName;
    std::string senderId;
    bool accepted = false;
};

} // namespace lumbrook
