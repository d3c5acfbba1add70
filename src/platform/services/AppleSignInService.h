#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <string>

namespace lumbrook {

struct AppleSignInEvent : Event {
    static constexpr EventType<AppleSignInEvent> SUCCESS{"appleSignInSuccess"};
    static constexpr EventType<AppleSignInEvent> ERROR{"appleSignInError"};

    std::string user; // The credential's user identifier. Never log it.
};

/// Sign in with Apple. A request ends in one AppleSignInEvent, in a later frame.
class AppleSignInService : public EventDispatcher {
public:
    virtual void signIn() = 0;
};

} // namespace lumbrook
