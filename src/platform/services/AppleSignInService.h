#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <string>

namespace lumbrook {

struct AppleSignInEvent : Event {
    static constexpr EventType<AppleSignInEvent> SUCCESS{"appleSignInSuccess"};
    static constexpr EventType<AppleSignInEvent> ERROR{"appleSignInError"};
    /// The player took back the game's leave to use the Apple ID, in the phone's settings.
    static constexpr EventType<AppleSignInEvent> REVOKED{"appleSignInRevoked"};

    // The credential, with SUCCESS. Each part is a secret: never store or log it.
    std::string user; // The user identifier.
    std::string identityToken;
    std::string authorizationCode;
    // What went wrong, with ERROR: the service's code (1001 when the player cancelled) and its words.
    int errorId = 0;
    std::string errorText;
};

/// Sign in with Apple. A request ends in one AppleSignInEvent, in a later frame. Absent from Services where the device
/// does not support it.
class AppleSignInService : public EventDispatcher {
public:
    virtual void signIn() = 0;
};

} // namespace lumbrook
