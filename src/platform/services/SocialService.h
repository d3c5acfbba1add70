#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <optional>
#include <string>
#include <vector>

namespace lumbrook {

/// What a full login yields. The text is a secret: it is never stored, logged or shown.
struct AccessToken {
    std::string userId;
    std::string text;
    std::int64_t expiryMillis = 0; // Since the Unix epoch.
    std::vector<std::string> permissions;
};

struct SocialLoginEvent : Event {
    static constexpr EventType<SocialLoginEvent> SUCCESS{"loginSuccess"};
    static constexpr EventType<SocialLoginEvent> CANCEL{"loginCancel"};
    static constexpr EventType<SocialLoginEvent> ERROR{"loginError"};
    static constexpr EventType<SocialLoginEvent> PROFILE_CHANGED{"profileChanged"};

    std::string profileId;    // Empty after a logout.
    std::string oldProfileId; // PROFILE_CHANGED only.
};

/// The dialog in which the player sends something to friends.
struct GameRequest {
    std::string title;
    std::string message;
    std::string data;
    std::vector<std::string> recipients;
};

struct DialogResult {
    enum class Outcome { Complete, Cancel, Error };

    Outcome outcome = Outcome::Error;
    std::string requestId; // Of a completed game request.
};

/// The social network's SDK: its login session and its dialogs. Every outcome arrives in a later frame, those of the
/// login as SocialLoginEvents.
class SocialService : public EventDispatcher {
public:
    struct LoginConfiguration {
        std::vector<std::string> permissions;
        bool limitedTracking = false;
    };
    using DialogCallback = Callback<void(const DialogResult&)>;

    /// Restores the session of an earlier run.
    virtual void initialise() = 0;

    virtual bool isSessionOpen() const = 0;
    /// Whose session is open; empty without one.
    virtual std::string profileId() const = 0;
    virtual std::optional<AccessToken> accessToken() const = 0;
    /// All that a limited login yields. As secret as the access token.
    virtual std::optional<std::string> authenticationToken() const = 0;

    virtual void login(const LoginConfiguration& configuration) = 0;
    virtual void logout() = 0;

    virtual void showGameRequest(const GameRequest& request, DialogCallback onResult) = 0;
    virtual bool canShare() const = 0;
    virtual void showShareDialog(const std::string& link, DialogCallback onResult) = 0;
};

} // namespace lumbrook
