#pragma once

#include "platform/runtime/Callback.h"

#include <string>

namespace lumbrook {

struct AdvertisingIdentifier {
    std::string id;
    bool isLimitAdTracking = false;
};

/// The system's consent to use the advertising identifier. Answers come in a later frame.
class TrackingService : public Object {
public:
    static constexpr const char* AUTHORISED = "authorised";
    static constexpr const char* DENIED = "denied";

    /// Asks the player the first time, and repeats that answer afterwards.
    virtual void requestAuthorisation(Callback<void(const std::string& status)> onStatus) = 0;
    virtual void requestIdentifier(Callback<void(const AdvertisingIdentifier&)> onIdentifier) = 0;
};

} // namespace lumbrook
