/*
 * Keeps two friend lists filled from server data and answers ranking queries by copying a list,
 * filtering it and sorting the copy. Loading replaces a list, sorts it by username and dispatches
 * FRIENDS_CHANGE; later stable sorts let that order settle ties. The player's own record sits
 * apart from the lists and is rebuilt from the user model when a ranking includes it. A timer
 * started in setUp runs down the waits that sendLifeCooldown sets, and FRIENDS_LIVES_SENT tells
 * listeners that sending may have changed.
 */
#include "single/model/social/FriendsModel.h"

#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/events/UserEvent.h"
#include "single/model/HelpersModel.h"
#include "single/model/LevelsModel.h"
#include "single/model/UserModel.h"
#include "single/model/vos/LevelVO.h"

#include <algorithm>
#include <ranges>

namespace lumbrook {

namespace {

using Friends = FriendsModel::Friends;

constexpr int TICK_MILLIS = 1000;
constexpr double SECONDS_PER_HOUR = 3600;

// A list that is present but empty still clears the friends and dispatches the event; one that is
// none does neither.
void load(Friends& friends, const Value& entries) {
    if (entries.isNone())
        return;
    friends.clear();
    const auto add = [&friends](const Value& entry) {
        if (!entry["userId"].toText().empty())
            friends.push_back(std::make_shared<FriendVO>(entry));
    };
    // The entries may come as an array or as an object keyed by anything, so both forms are read
    // and the keys are ignored.
    std::ranges::for_each(entries.items(), add);
    std::ranges::for_each(entries.members() | std::views::values, add);
    std::ranges::stable_sort(friends, {}, &FriendVO::username);
    Context::dispatcher().dispatch(UserEvent::FRIENDS_CHANGE);
}

// The null test comes first because callers may append a player's record that is still null;
// isWanted can then take a reference.
template <class Test>
Friends select(Friends friends, Test isWanted) {
    std::erase_if(friends, [&](const Ref<FriendVO>& who) { return !who || !isWanted(*who); });
    return friends;
}

// Equal scores keep their incoming order, so the order in which a caller appends its candidates
// decides ties.
Friends bestFirst(Friends friends, int levelNo) {
    std::ranges::stable_sort(friends, std::greater(),
                             [levelNo](const Ref<FriendVO>& who) { return who->highScores.at(levelNo); });
    return friends;
}

// Builds new records on each call, with a score for this level alone. An unknown level gives an
// empty list.
Friends opponentsOf(int levelNo) {
    Friends opponents;
    if (const Ref<LevelVO> level = Context::levelsModel().getLevel(levelNo)) {
        for (const FakeFriend& fake : level->fakeFriends) {
            FriendVO& opponent = *opponents.emplace_back(std::make_shared<FriendVO>());
            opponent.isFake = true;
            opponent.userId = fake.userId;
            opponent.username = fake.username;
            opponent.photoPath = fake.photoPath;
            opponent.highScores.set(levelNo, fake.score);
        }
    }
    return opponents;
}

Ref<FriendVO> findById(const Friends& friends, std::string_view id) {
    const auto found = std::ranges::find(friends, id, &FriendVO::userId);
    return found == friends.end() ? nullptr : *found;
}

} // namespace

void FriendsModel::setUp() {
    _timer.start(TICK_MILLIS, {this, &FriendsModel::tick});
}

void FriendsModel::loadGameFriends(const Value& friends) {
    // Taken before load dispatches FRIENDS_CHANGE, so that listeners already find the fresh
    // record.
    if (!friends.isNone())
        takeMyself();
    load(_gameFriends, friends);
}

void FriendsModel::loadInvitableFriends(const Value& friends) {
    load(_invitableFriends, friends);
}

void FriendsModel::clearAllFriends() {
    _gameFriends.clear();
    _invitableFriends.clear();
}

Friends FriendsModel::getFriendsToInvite() const {
    return select(_invitableFriends, [](const FriendVO& who) { return !who.invitationSent; });
}

const Ref<FriendVO>& FriendsModel::myself() {
    if (!_myself)
        takeMyself();
    return _myself;
}

// Makes a new object instead of changing the old one, so a Ref handed out earlier keeps its old
// scores. Without a user the previous record stays, null or not.
void FriendsModel::takeMyself() {
    if (const Ref<UserVO>& user = Context::userModel().user()) {
        _myself = std::make_shared<FriendVO>(user->toObject());
        _myself->highScores = user->highScores;
    }
}

bool FriendsModel::isMyself(const FriendVO& who) {
    return who.userId == Context::userModel().userId();
}

std::string FriendsModel::shownFirstName(const FriendVO& who) {
    return who.firstName().empty() && isMyself(who) ? Context::userModel().shownName() : who.firstName();
}

Friends FriendsModel::getTopScoresProvider(int levelNo, bool includeMyself, bool includeFakeFriends) {
    Friends candidates = _gameFriends;
    if (includeFakeFriends)
        std::ranges::copy(opponentsOf(levelNo), std::back_inserter(candidates));
    if (includeMyself) {
        takeMyself();
        candidates.push_back(_myself);
    }
    // A score of 0 counts as not played. With a friend, an opponent and the player all at 500,
    // they come out in that order, as they were appended.
    return bestFirst(select(candidates, [levelNo](const FriendVO& who) { return who.highScores.at(levelNo) != 0; }),
                     levelNo);
}

Friends FriendsModel::getMapHighscoresProvider(bool includeMyself) {
    Friends ladder = _gameFriends;
    if (includeMyself) {
        takeMyself();
        ladder.push_back(_myself);
    }
    ladder = select(ladder, [](const FriendVO& who) { return who.levelsReached() > 0; });
    std::ranges::stable_sort(ladder, std::greater(), &FriendVO::levelsReached);
    return ladder;
}

Friends FriendsModel::getLevelFriends(int levelNo) const {
    // Without the check for a positive level, asking for level 0 would return the friends who have
    // not reached any.
    const auto standsThere = [levelNo](const FriendVO& who) { return levelNo > 0 && who.levelsReached() == levelNo; };
    return bestFirst(select(_gameFriends, standsThere), levelNo);
}

Friends FriendsModel::getTresaureHuntFriendsProvider(int questNo) const {
    return select({_gameFriends.rbegin(), _gameFriends.rend()},
                  [questNo](const FriendVO& who) { return who.currentTreasureQuest == questNo; });
}

// On a tie the friend who comes first by username wins.
Ref<FriendVO> FriendsModel::getLevelOpponent(int levelNo) const {
    const Friends scores = bestFirst(
        select(_gameFriends, [levelNo](const FriendVO& who) { return who.highScores.at(levelNo) != 0; }), levelNo);
    return scores.empty() ? nullptr : scores.front();
}

int FriendsModel::getBestScore(const std::string& friendId, int levelNo) const {
    // A real record takes precedence over an opponent with the same id, even when its score here
    // is 0.
    Ref<FriendVO> who = getFriendById(friendId);
    if (!who)
        who = findById(opponentsOf(levelNo), friendId);
    return who ? who->highScores.at(levelNo) : 0;
}

Ref<FriendVO> FriendsModel::getFriendById(std::string_view friendId) const {
    if (_myself && _myself->userId == friendId)
        return _myself;
    return findById(_gameFriends, friendId);
}

std::string FriendsModel::getFriendPhoto(std::string_view friendId) const {
    const Ref<FriendVO> who = getFriendById(friendId);
    return who ? who->photoPath : "";
}

bool FriendsModel::canSendLife(const Ref<FriendVO>& who) {
    return who && who->sendLifeCooldown <= 0 && HelpersModel::ENABLE_LIFE_GIFT;
}

bool FriendsModel::areFriendsForLives() const {
    return std::ranges::any_of(_gameFriends, &canSendLife);
}

void FriendsModel::sendLife(std::vector<std::string> friendIds) {
    if (friendIds.empty())
        return;
    // Ids that match nobody are dropped too, since a null friend cannot be sent a life.
    std::erase_if(friendIds, [this](const std::string& id) { return !canSendLife(getFriendById(id)); });
    if (!friendIds.empty())
        Context::callsMap().sendGifts(HelpersModel::LIFE_GIFT, friendIds);
    // Dispatched even when no id was left to send to; only an empty request ends silently.
    Context::dispatcher().dispatch(UserEvent::FRIENDS_LIVES_SENT);
}

void FriendsModel::sendLifeCooldown(const std::vector<std::string>& friendIds) {
    for (const std::string& id : friendIds) {
        // The setting is in hours and the wait in seconds: 0.5 would give 1800.
        if (const Ref<FriendVO> who = getFriendById(id))
            who->sendLifeCooldown = toInt32(Context::config()["SEND_LIFE_COOLDOWN"].toNumber() * SECONDS_PER_HOUR);
    }
}

void FriendsModel::tick() {
    const int elapsed = _stopwatch.wholeLap();
    bool hasAnyEnded = false;
    for (const Ref<FriendVO>& who : _gameFriends) {
        // Waits that are already over are skipped, so each one reports its end once. A lap longer
        // than the rest goes below zero, as 1 - 3 = -2, which is why canSendLife tests for <= 0.
        if (who->sendLifeCooldown > 0)
            hasAnyEnded |= (who->sendLifeCooldown -= elapsed) <= 0;
    }
    if (hasAnyEnded)
        Context::dispatcher().dispatch(UserEvent::FRIENDS_LIVES_SENT);
}

} // namespace lumbrook
