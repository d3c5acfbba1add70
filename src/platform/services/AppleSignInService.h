#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <string>

namespace lumbrook {

struct AppleSignInEvent : Event {
    static constexpr EventType<AppleSignInEvent> SUCCESS{"appleSignInSuccess"};
    static constexpr EventType<AppleSignInEvent> ERROR{"appleSignInError"};

    // The credential. Each part is a secret: never store or log it.
    std::string user; // The user identifier.
    std::string identityToken;
    std::string authorizationCode;
};

/// Sign in with Apple. A request ends in one AppleSignInEvent, in a later frame.
class AppleSignInService : public EventDispatcher {
public:
    virtual void signIn() = 0;
};

} // namespace lumbrook
