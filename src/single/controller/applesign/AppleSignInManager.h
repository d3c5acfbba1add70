#pragma once

#include "platform/runtime/Object.h"
#include "platform/services/AppleSignInService.h"

#include <optional>
#include <string>

namespace lumbrook {

/// Sign in with Apple. It only lets later launches skip the start screen's buttons: the game server never hears of
/// it, and the user id stays as it is.
class AppleSignInManager : public Object {
public:
    /// Made on first use, when it reads the sign-in stored for the active user.
    static AppleSignInManager& instance();
    /// Forgets the instance, when the game shuts down.
    static void disposeInstance();

    void startAppleAPI();
    /// Ends in one AppleSignInManagerEvent.
    void loginUserApple();
    bool isAppleAuthenticated() const { return !_user.empty(); }

protected:
    void setUp() override;

private:
    void onSuccess(const AppleSignInEvent& event);
    void onError();
    void onRevoked();

    std::string _user;
    /// Of the last sign-in of this run. Held in memory only, never written or logged.
    std::optional<AppleSignInEvent> _credential;
};

} // namespace lumbrook
