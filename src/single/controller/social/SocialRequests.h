#pragma once

#include "platform/runtime/Object.h"

#include <string>
#include <vector>

namespace lumbrook {

/// What the player sends out through the social network's dialogs: gifts to friends, and links to share.
class SocialRequests : public Object {
public:
    /// Asks the player, then has the server record the gift for at most CallsMap::MAX_FRIENDS friends. The
    /// caller's list is cut to those friends.
    void sendGifts(const std::string& gift, std::vector<std::string>& friends);
    /// Shares the page of an achievement, replacing a share that still waits. The id is already encoded for an
    /// address.
    void share(std::string type, std::string id);
    void shareHighscore(int score);
    /// Learns whether high scores may be posted, and shows a waiting share once they may.
    void getGrantedPermissions();
    void executePendingOGCalls();

private:
    struct PendingShare {
        std::string type;
        std::string id;
    };

    std::vector<PendingShare> _pendingShares; // Never more than one.
    bool _mayPublish = false;
};

} // namespace lumbrook
