#pragma once

#include "platform/runtime/Event.h"

namespace lumbrook {

/// The outcome of a sign-in with Apple, on the global dispatcher.
struct AppleSignInManagerEvent : Event {
    static constexpr EventType<AppleSignInManagerEvent> ON_APPLE_SIGN_IN_SUCCESS{"onAppleSignInSuccess"};
    static constexpr EventType<AppleSignInManagerEvent> ON_APPLE_SIGN_IN_FAIL{"onAppleSignInFail"};
};

} // namespace lumbrook
