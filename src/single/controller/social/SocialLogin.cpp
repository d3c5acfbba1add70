/*
 * Moves the player between a guest and a social identity. Every route to a login, whether a
 * session found at launch, a request of the player or an event of the service, comes together in
 * logInAs and doLogin, which either finish at once or wait for the server to merge the guest.
 * Failures and lost profiles end in onFBLoggedOut. _explicitLogin decides there between announcing
 * a logout and loading the player again, and _previousUserId lets a failed merge go back to the
 * guest.
 */
#include "single/controller/social/SocialLogin.h"

#include "core/managers/StorageManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"
#include "platform/services/SocialService.h"
#include "platform/services/TrackingService.h"
#include "single/controller/CallsMap.h"
#include "single/controller/Context.h"
#include "single/controller/FunnelController.h"
#include "single/controller/LoadController.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/controller/StatsController.h"
#include "single/events/UserEvent.h"
#include "single/model/HelpersModel.h"
#include "single/model/UserModel.h"
#include "single/model/social/FriendsModel.h"
#include "single/view/GameApp.h"

namespace lumbrook {

namespace {

constexpr std::int64_t RELOGIN_PAUSE_MILLIS = 500;

bool hasSocialId() {
    return !Context::isUnidentified() && !Context::isRegisteredGuest();
}

void askToLogIn(SocialService& social) {
    // Without consent to tracking only the limited login is asked for. Both branches write the
    // flag, so that the kind of an earlier login does not linger in the storage.
    if (SetupMap::IDFA_STATUS == TrackingService::DENIED) {
        Context::storageManager().setBoolProperty(SocialLogin::LIMITED_LOGIN_FLAG);
        social.login({.permissions = SetupMap::FACEBOOK_LIMITED_PERMISSIONS_FB, .limitedTracking = true});
    } else {
        Context::storageManager().unsetBoolProperty(SocialLogin::LIMITED_LOGIN_FLAG);
        social.login({.permissions = SetupMap::FACEBOOK_PERMISSIONS_FB});
    }
}

} // namespace

void SocialLogin::start() {
    const Ref<SocialService>& social = services().social;
    if (!social)
        return;
    social->initialise();
    // An open session is taken up only for a player already stored under a social id; a guest is
    // not merged at launch without asking.
    if (isAuthenticated() && social->isSessionOpen() && hasSocialId())
        onLoggedIn();
    if (const auto accessToken = social->accessToken())
        Context::userModel().setToken(accessToken->text);

    social->on(SocialLoginEvent::SUCCESS, this, &SocialLogin::onLoginSuccess);
    social->on(SocialLoginEvent::CANCEL, this, &SocialLogin::onLoginFailed);
    social->on(SocialLoginEvent::ERROR, this, &SocialLogin::onLoginFailed);
    social->on(SocialLoginEvent::PROFILE_CHANGED, this, &SocialLogin::onProfileChanged);
}

bool SocialLogin::isAuthenticated() const {
    const Ref<SocialService>& social = services().social;
    if (!social)
        return false;
    const auto accessToken = social->accessToken();
    // An access token counts while its expiry lies ahead of the wall clock. A limited login has
    // only an authentication token, which counts by being there.
    return (accessToken && accessToken->expiryMillis > runtime().clock().wallMillis()) ||
           social->authenticationToken().has_value();
}

void SocialLogin::loginUser() {
    openPanel(OpenPanelEvent::FB_CONNECTING_PANEL);
    _explicitLogin = true;
    if (!services().social) // Failed at once: the connecting panel has no close button and would wait for ever.
        runtime().post({this, &SocialLogin::onLoginFailed});
    else if (isAuthenticated())
        onLoggedIn();
    else
        askToLogIn(*services().social);
}

void SocialLogin::logoutUser() {
    // Set before the service logs out, so that a PROFILE_CHANGED event reporting the lost profile
    // finds it and the logout is announced as the player's own.
    _explicitLogin = true;
    if (services().social)
        services().social->logout();
}

void SocialLogin::relogin() {
    // Marks the loading cover as ours to remove; endRelogin does so from doLogin or onLoginFailed,
    // whichever the new login reaches.
    _isRelogin = true;
    Context::root().showLoading();
    logoutUser();
    // The logout may clear _explicitLogin through onFBLoggedOut during the pause; loginUser sets
    // it again.
    _reloginTimer.startOnce(RELOGIN_PAUSE_MILLIS, {this, &SocialLogin::loginUser});
}

// A limited login's token names no user. A guest's own id will not do in its place: the guest would be merged into
// itself.
void SocialLogin::onLoggedIn() {
    if (hasSocialId())
        logInAs(Context::storageManager().activeUser());
    else
        logInAs(services().social ? services().social->profileId() : "");
}

void SocialLogin::onLoginSuccess(const SocialLoginEvent& event) {
    logInAs(event.profileId);
}

void SocialLogin::logInAs(const std::string& limitedUserId) {
    const Ref<SocialService>& social = services().social;
    // An access token names its own user, so limitedUserId matters only when there is none. With
    // an authentication token but an empty id the login fails, since nobody could be named.
    if (social && social->accessToken())
        doLogin(social->accessToken()->userId, social->accessToken()->text);
    else if (social && social->authenticationToken() && !limitedUserId.empty())
        doLogin(limitedUserId, *social->authenticationToken());
    else
        onLoginFailed();
}

void SocialLogin::doLogin(const std::string& userId, const std::string& token) {
    UserModel& user = Context::userModel();
    // Kept before setUserId overwrites it: the merge call needs the guest's id, and onMergeFailed
    // puts it back.
    _previousUserId = user.userId();
    // A guest "g1" logging in as "f7" is merged; one whose id is already "f7" goes straight to
    // finalizeLogin.
    const bool needsMerge = Context::isRegisteredGuest() && userId != _previousUserId;
    user.setUserId(userId);
    user.setToken(token);
    if (SetupMap::FIRST_RUN)
        FunnelController::funnel(FunnelController::FUNNEL_LOGGED_WITH_FB);

    // USER_LOGIN and the init call wait for the merge answer, so the player is not loaded before
    // the server has joined the two accounts.
    if (needsMerge) {
        Context::callsMap().mergeGuestToFB(_previousUserId, {this, &SocialLogin::onMergeAnswer},
                                           {this, &SocialLogin::onMergeFailed});
        Context::statsController().mobileMergeStat(_previousUserId);
    } else {
        finalizeLogin();
    }
    // The cover goes even while a merge is still under way; a later failure calls endRelogin
    // again, which then does nothing.
    endRelogin();
}

void SocialLogin::finalizeLogin() {
    _explicitLogin = false;
    Context::dispatcher().dispatch(UserEvent::USER_LOGIN);
    Context::loadController().loadInitEndpoint();
}

void SocialLogin::onMergeAnswer(const Value& answer) {
    SetupMap::HAS_MERGED = true;
    // An empty answer is treated like a failed call, and the guest gets the old id back.
    if (!answer) {
        onMergeFailed();
        return;
    }
    if (SetupMap::START_AS_GUEST) {
        FunnelController::funnel(FunnelController::FUNNEL_MERGED_GUEST_TO_FB);
        Context::forceMapToMaxLevel = true;
    }
    finalizeLogin();
    SetupMap::INITIAL_PING = true;
}

void SocialLogin::onMergeFailed() {
    // Has to come before onLoginFailed, because onFBLoggedOut goes on to ask whether the player is
    // a registered guest.
    Context::userModel().setUserId(_previousUserId);
    onLoginFailed();
}

void SocialLogin::onLoginFailed() {
    Context::dispatcher().dispatch(UserEvent::USER_LOGIN_FAILED);
    // With _explicitLogin still set, a failed or cancelled login sends USER_LOGOUT right after
    // USER_LOGIN_FAILED.
    onFBLoggedOut();
    endRelogin();
}

void SocialLogin::onProfileChanged(const SocialLoginEvent& event) {
    // Only the change from some profile to none is a logout; a first profile, or a switch from one
    // to another, is ignored here.
    if (!event.oldProfileId.empty() && event.profileId.empty())
        onFBLoggedOut();
}

void SocialLogin::onFBLoggedOut() {
    Context::userModel().logoutUser();
    Context::friendsModel().clearAllFriends();
    Context::helpersModel().clearMessages();
    if (_explicitLogin)
        Context::dispatcher().dispatch(UserEvent::USER_LOGOUT);
    else if (!Context::isRegisteredGuest())
        Context::loadController().loadInitEndpoint();
    // Cleared after the branch above has read it, so that a later logout that the player did not
    // ask for is not announced as theirs.
    _explicitLogin = false;
}

void SocialLogin::endRelogin() {
    if (std::exchange(_isRelogin, false))
        Context::root().hideLoading();
}

} // namespace lumbrook
