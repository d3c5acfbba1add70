#pragma once

#include "platform/data/Value.h"
#include "platform/tween/Timer.h"

namespace lumbrook {

struct SocialLoginEvent;

/// Changes who the player is: the social login, the merge of a guest into the social account, and the logout. A
/// login ends in UserEvent::USER_LOGIN and a fresh init call, or in UserEvent::USER_LOGIN_FAILED.
class SocialLogin : public Object {
public:
    /// The flag of the users file that tells a login without the friends list.
    static constexpr const char* LIMITED_LOGIN_FLAG = "FBLL";

    /// At launch: picks up the session of an earlier run.
    void start();
    bool isAuthenticated() const;

    void loginUser();
    /// Only the token goes; the user id stays.
    void logoutUser();
    /// Logs out and in again, behind the loading cover, to be asked for the permissions anew.
    void relogin();

    /// Takes on the identity of the service's open session.
    void onLoggedIn();
    /// Switches to an identity, merging the guest into it if the player is one.
    void doLogin(const std::string& userId, const std::string& token);
    void finalizeLogin();
    /// Forgets the token and the friends; the player's own logout is announced, any other reloads the player.
    void onFBLoggedOut();

private:
    void onLoginSuccess(const SocialLoginEvent& event);
    void logInAs(const std::string& limitedUserId);
    void onMergeAnswer(const Value& answer);
    void onMergeFailed();
    void onLoginFailed();
    void onProfileChanged(const SocialLoginEvent& event);
    void endRelogin();

    bool _explicitLogin = false; // The player asked for the login or logout under way.
    bool _isRelogin = false;
    std::string _previousUserId;
    Timer _reloginTimer;
};

} // namespace lumbrook
