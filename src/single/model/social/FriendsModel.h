#pragma once

#include "platform/data/Value.h"
#include "platform/runtime/Object.h"
#include "single/model/vos/FriendVO.h"

namespace lumbrook {

/// The player's friends and their records.
class FriendsModel : public Object { // UNBUILT
public:
    using Friends = std::vector<Ref<FriendVO>>;

    static inline int SELECT_ALL_FRIENDS_MODE = 0;

    void loadGameFriends(const Value&) {}
    void loadInvitableFriends(const Value&) {}
    void clearAllFriends() {}
    const Friends& gameFriends() const { return _gameFriends; }
    const Friends& invitableFriends() const { return _invitableFriends; }
    Friends getLevelFriends(int) const { return {}; }
    Ref<FriendVO> getLevelOpponent(int) const { return nullptr; }
    Friends getTopScoresProvider(int, bool = true, bool = false) const { return {}; }
    int getBestScore(const std::string&, int) const { return 0; }
    bool areFriendsForLives() const { return false; }
    void sendLife(const std::vector<std::string>&) {}
    void sendLifeCooldown(const std::vector<std::string>&) {}

private:
    Friends _gameFriends;
    Friends _invitableFriends;
};

} // namespace lumbrook
