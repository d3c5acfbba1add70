#pragma once

#include "platform/tween/Timer.h"
#include "single/model/Stopwatch.h"
#include "single/model/vos/FriendVO.h"

namespace lumbrook {

/// The player's friends: those who play, with their records, and those who could be invited. It ranks them for the
/// views, and keeps the wait between two lives sent to the same friend.
class FriendsModel : public Object {
public:
    using Friends = std::vector<Ref<FriendVO>>;

    /// How the send-lives panel offers to select everybody.
    enum SelectAllMode { NO_SELECT_ALL, SELECT_ALL_UNCHECKED, SELECT_ALL_CHECKED };
    static inline int SELECT_ALL_FRIENDS_MODE = NO_SELECT_ALL;

    // These take the server's list; none changes nothing.
    void loadGameFriends(const Value& friends);
    void loadInvitableFriends(const Value& friends);
    void clearAllFriends();

    // By name.
    const Friends& gameFriends() const { return _gameFriends; }
    const Friends& invitableFriends() const { return _invitableFriends; }
    Friends getFriendsToInvite() const;
    /// The player's record as a friend's, as it stood when last taken; taken now when there is none yet. Null
    /// before the player is loaded.
    const Ref<FriendVO>& myself();
    static bool isMyself(const FriendVO& who);
    /// The first name to show of someone: the player's own shown name when the player's record has none (a guest, whose
    /// own row would otherwise stand with no name under its picture).
    static std::string shownFirstName(const FriendVO& who);

    /// Those with a score on a level, best first. On a tie friends come first, then opponents, then the player.
    Friends getTopScoresProvider(int levelNo, bool includeMyself = true, bool includeFakeFriends = false);
    /// Furthest first; on a tie friends come before the player.
    Friends getMapHighscoresProvider(bool includeMyself = true);
    /// The friends whose furthest level this is, best score first.
    Friends getLevelFriends(int levelNo) const;
    Friends getTresaureHuntFriendsProvider(int questNo) const;
    /// The friend with the best score on a level, or null.
    Ref<FriendVO> getLevelOpponent(int levelNo) const;
    /// Of the player, a friend or one of the level's opponents.
    int getBestScore(const std::string& friendId, int levelNo) const;
    /// The player or a friend who plays; null for anybody else.
    Ref<FriendVO> getFriendById(std::string_view friendId) const;
    std::string getFriendPhoto(std::string_view friendId) const;

    static bool canSendLife(const Ref<FriendVO>& who);
    bool areFriendsForLives() const;
    /// Opens the social network's dialog for those who may get a life now.
    void sendLife(std::vector<std::string> friendIds);
    /// Starts their wait, once the social network has taken the request.
    void sendLifeCooldown(const std::vector<std::string>& friendIds);

protected:
    void setUp() override;

private:
    void tick();
    /// Takes the player's record again, with a copy of the scores as they are now.
    void takeMyself();

    Friends _gameFriends;
    Friends _invitableFriends;
    Ref<FriendVO> _myself;
    Timer _timer;
    Stopwatch _stopwatch;
};

} // namespace lumbrook
