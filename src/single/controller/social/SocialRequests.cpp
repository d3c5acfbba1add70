/*
 * Opens the social network's dialogs for gifts and shared links, and passes high scores to the
 * server. A gift is recorded only once its dialog has completed. A share goes through
 * _pendingShares, which share and getGrantedPermissions both hand to executePendingOGCalls; the
 * latter also sets _mayPublish, without which no score is posted.
 */
#include "single/controller/social/SocialRequests.h"

#include "platform/data/Json.h"
#include "platform/runtime/Log.h"
#include "platform/services/Services.h"
#include "platform/services/SocialService.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/model/social/FriendsModel.h"

namespace lumbrook {

namespace {

void logFailure(const DialogResult& result) {
    // A dialog that the player cancels is no failure and leaves no trace in the log.
    if (result.outcome == DialogResult::Outcome::Error)
        logInfo("A dialog of the social network failed");
}

} // namespace

void SocialRequests::sendGifts(const std::string& gift, std::vector<std::string>& friends) {
    // Done before the service is looked for, so the caller's list is cut even when no dialog can
    // be shown.
    friends.resize(std::min<std::size_t>(friends.size(), CallsMap::MAX_FRIENDS));
    if (!services().social)
        return;

    const GameRequest request{.title = "Send Free Gifts to Your Friends",
                              .message = "Enjoy a FREE Life. Thornvale: Fizzlewick!",
                              .data =
                                  json::write(Value::object({{"data", Value::object({{"gift", gift}, {"qty", "1"}})}})),
                              .recipients = friends};
    // The gift and the friends are captured as copies, since the answer can come after the
    // caller's list has gone.
    const auto onResult = [gift, friends](const DialogResult& result) {
        logFailure(result);
        // Without a request id the gift counts as not sent: nothing is recorded and no friend's
        // cooldown starts.
        if (result.outcome != DialogResult::Outcome::Complete || result.requestId.empty())
            return;
        Context::callsMap().recordGift(gift, friends);
        Context::friendsModel().sendLifeCooldown(friends);
    };
    services().social->showGameRequest(request, {this, onResult});
}

void SocialRequests::share(std::string type, std::string id) {
    if (!Context::isFBConnected()) {
        openAlert(OpenAlertEvent::CONNECT_ALERT);
        return;
    }
    _pendingShares.assign(1, {std::move(type), std::move(id)});
    executePendingOGCalls();
}

void SocialRequests::executePendingOGCalls() {
    const Ref<SocialService>& social = services().social;
    // The list is emptied before the first dialog opens, so a second call does not show the same
    // share again.
    for (const PendingShare& pending : std::exchange(_pendingShares, {})) {
        if (social && social->canShare())
            social->showShareDialog(
                fmt::format("{}/og/objects/{}/{}", SetupMap::SETTINGS.sharePath, pending.type, pending.id),
                {this, logFailure});
    }
}

void SocialRequests::shareHighscore(int score) {
    if (Context::isFBConnected() && _mayPublish)
        Context::callsMap().postHighscore(score);
}

void SocialRequests::getGrantedPermissions() {
    if (!services().social || !Context::callsMap().isFacebookAuthenticated())
        return;
    const auto accessToken = services().social->accessToken();
    // Worked out anew on each call, so a permission that has since been withdrawn, or a missing
    // token, turns posting off again.
    _mayPublish = accessToken && std::ranges::count(accessToken->permissions, CallsMap::PUBLISH_PERMISSION) > 0;
    if (_mayPublish)
        executePendingOGCalls();
}

} // namespace lumbrook
