/*
 * Supplies a "friends" state and sample data for four friend and sharing pop-ups. The lambdas look
 * up the models through Context each time they run, so the figures are those of that moment.
 */
#include "drive/commands/Samples.h"
#include "single/controller/Context.h"
#include "single/model/HelpersModel.h"
#include "single/model/UserModel.h"
#include "single/model/social/FriendsModel.h"
#include "single/model/vos/GameEndData.h"
#include "single/model/vos/PassedFriendData.h"
#include "single/model/vos/ShareData.h"

namespace lumbrook::drive {

namespace {

const StateKey FRIENDS("friends", [](Driver&) {
    // With no config the answer is an empty Value, and neither the friends nor the helpers model
    // is asked.
    if (!Context::config())
        return Value();
    const FriendsModel::Friends& friends = Context::friendsModel().gameFriends();
    // Friends for whom canSendLife is false count as waiting: with 5 friends, 2 of them passing,
    // it is 3.
    return Value::object({{"count", friends.size()},
                          {"waiting", std::ssize(friends) - std::ranges::count_if(friends, &FriendsModel::canSendLife)},
                          {"gifts", Context::helpersModel().giftsPendingAccept()}});
});

const Sample TOP_PASSED("topPassedPanel", [](Driver&) {
    return GameEndData{.levelNo = Context::userModel().maxCompletedLevel(), .stars = 2};
});

const Sample PASSED_FRIEND("passedFriendPanel", [](Driver&) {
    return PassedFriendData{.friendName = "Fitzwilliam-Montgomery Puddlewick-Featherstonehaugh",
                            .level = 128,
                            .myPicturePath = Context::userModel().photoPath(),
                            .opponentPicturePath = "avatars/a10"};
});

const Sample ZONE_UNLOCKED("sharePanel", [](Driver&) { return ShareData::zoneUnlocked(2); });
const Sample BOOSTER_UNLOCKED("sharePanel:booster", [](Driver&) { return ShareData::boosterUnlocked("rocket"); });

} // namespace

} // namespace lumbrook::drive
