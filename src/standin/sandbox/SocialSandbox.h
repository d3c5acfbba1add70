/*
 * Declares a social service whose login state is one optional session: whether it is open, its
 * profile id and its tokens are all worked out from that field on demand.
 */
#pragma once

#include "platform/data/Record.h"
#include "platform/services/SocialService.h"

namespace lumbrook::standin {

class SandboxHost;

/// A social network with one made-up account. Its topics are "login" (allow, limited, cancel, fail), "request" and
/// "share" (allow, cancel, fail).
class SocialSandbox : public SocialService {
public:
    static constexpr const char* USER_ID = "100000000000001";

    explicit SocialSandbox(Ref<SandboxHost> host) : _host(std::move(host)) {}

    void initialise() override;
    bool isSessionOpen() const override { return _session.has_value(); }
    // A limited session reports the same id as a full one; the two differ in their tokens.
    std::string profileId() const override { return _session ? USER_ID : ""; }
    std::optional<AccessToken> accessToken() const override;
    std::optional<std::string> authenticationToken() const override;

    void login(const LoginConfiguration& configuration) override;
    void logout() override;

    void showGameRequest(const GameRequest& request, DialogCallback onResult) override;
    bool canShare() const override { return true; }
    void showShareDialog(const std::string& link, DialogCallback onResult) override;

private:
    // Passes through the host as a value: setSession writes it out and initialise reads it back.
    struct Session {
        bool isLimited = false;
        std::vector<std::string> permissions;
        RECORD_FIELDS(isLimited, permissions)
    };

    void setSession(std::optional<Session> session);
    DialogResult resultOf(const std::string& choice);

    Ref<SandboxHost> _host;
    // Empty while nobody is logged in. Change it through setSession, or the stored copy and the
    // listeners fall behind.
    std::optional<Session> _session;
    // Not stored with the session, so numbering starts again with each new object.
    int _requestCount = 0;
};

} // namespace lumbrook::standin
