#pragma once

#include "platform/runtime/Object.h"

#include <string>
#include <vector>

namespace lumbrook {

/// What the player sends out through the social network's dialogs: gifts to friends, and links to share.
class SocialRequests : public Object {
public:
    /// Asks the player, then has the server record the gift for at most CallsMap::MAX_FRIENDS friends.
    void sendGifts(const std::string& gift, std::vector<std::string> friends);
    /// Shares the page of an achievement. `path` is its type and id, already encoded for an address.
    void share(std::string_view path);
    void shareHighscore(int score);
    /// Learns whether high scores may be posted.
    void getGrantedPermissions();

private:
    bool _mayPublish = false;
};

} // namespace lumbrook
