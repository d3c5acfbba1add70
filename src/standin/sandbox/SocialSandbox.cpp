/*
 * Puts the game's social calls to the player as questions through the host and turns the chosen id
 * into login events or dialog results. A login or logout goes through setSession, which replaces
 * the session, stores it with the host and announces the profile change; initialise reads it back.
 * Whether the session is limited decides which of the two token getters has a value.
 */
#include "standin/sandbox/SocialSandbox.h"

#include "platform/net/Network.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"
#include "standin/SandboxToken.h"
#include "standin/sandbox/SandboxHost.h"

namespace lumbrook::standin {

namespace {

constexpr const char* SESSION_KEY = "socialSession";
// The product is 5,184,000,000, more than 32 bits hold, so the first factor is already 64 bits
// wide.
constexpr std::int64_t TOKEN_LIFE_MILLIS = std::int64_t{60} * 24 * 3600 * 1000; // Renewed whenever it is used.

// Just the first label varies. The ids stay fixed because isGranted, login and resultOf compare
// against them.
std::vector<Question::Choice> choicesFor(std::string goAhead) {
    return {{"allow", std::move(goAhead)}, {"cancel", "Cancel"}, {"fail", "Pretend it failed"}};
}

// Any id but "cancel" and "fail" counts as consent, so "limited" passes too. The network is asked
// when the answer arrives, not when the question is put: "allow" given offline ends as an error.
bool isGranted(const std::string& choice) {
    return choice != "cancel" && choice != "fail" && services().network->isReachable();
}

} // namespace

void SocialSandbox::initialise() {
    // Writes the session directly instead of through setSession, so restoring it dispatches no
    // PROFILE_CHANGED.
    readValue(_session, _host->recall(SESSION_KEY));
}

std::optional<AccessToken> SocialSandbox::accessToken() const {
    if (!_session || _session->isLimited)
        return std::nullopt;
    return AccessToken{.userId = USER_ID,
                       .text = sandboxToken(USER_ID),
                       .expiryMillis = runtime().clock().wallMillis() + TOKEN_LIFE_MILLIS,
                       .permissions = _session->permissions};
}

std::optional<std::string> SocialSandbox::authenticationToken() const {
    return _session && _session->isLimited ? std::optional(sandboxToken(USER_ID)) : std::nullopt;
}

void SocialSandbox::login(const LoginConfiguration& configuration) {
    Question question{.topic = "login",
                      .title = "Log in to play with friends",
                      .message = "This stands in for a social network. The account and its friends are made up, and "
                                 "no real network is contacted.",
                      .choices = choicesFor("Log in")};
    // Goes in second place, which gives allow, limited, cancel, fail.
    question.choices.insert(question.choices.begin() + 1, {"limited", "Log in without tracking"});

    // The configuration is captured by value because the answer may come after the caller's
    // reference is gone.
    const auto onChoice = [this, configuration](const std::string& choice) {
        if (!isGranted(choice)) {
            dispatch(choice == "cancel" ? SocialLoginEvent::CANCEL : SocialLoginEvent::ERROR);
            return;
        }
        // A configuration that asks for limited tracking wins even when the player picks "allow".
        setSession(Session{.isLimited = configuration.limitedTracking || choice == "limited",
                           .permissions = configuration.permissions});
        // Comes after setSession, so the session is already open, and PROFILE_CHANGED already
        // sent, when listeners hear of the success.
        dispatch(SocialLoginEvent::SUCCESS, {.profileId = USER_ID});
    };
    _host->ask(std::move(question), {this, onChoice});
}

void SocialSandbox::logout() {
    runtime().post({this, [this] { setSession(std::nullopt); }});
}

void SocialSandbox::setSession(std::optional<Session> session) {
    // Must be read before _session is replaced, since profileId is worked out from it. Logging in
    // over an open session sends the event with the same id twice.
    const std::string oldProfileId = profileId();
    _session = std::move(session);
    _host->remember(SESSION_KEY, toValue(_session));
    dispatch(SocialLoginEvent::PROFILE_CHANGED, {.profileId = profileId(), .oldProfileId = oldProfileId});
}

void SocialSandbox::showGameRequest(const GameRequest& request, DialogCallback onResult) {
    const std::size_t count = request.recipients.size();
    _host->ask(
        {.topic = "request",
         .title = request.title,
         .message = fmt::format("{}\n\nTo {} made-up {}.", request.message, count, count == 1 ? "friend" : "friends"),
         .choices = choicesFor("Send")},
        {this, [this, onResult](const std::string& choice) { onResult(resultOf(choice)); }});
}

void SocialSandbox::showShareDialog(const std::string& link, DialogCallback onResult) {
    _host->ask({.topic = "share",
                .title = "Share with friends",
                .message = fmt::format("Nothing is really posted. On a phone this would share\n{}", link),
                .choices = choicesFor("Share")},
               {this, [this, onResult](const std::string& choice) { onResult(resultOf(choice)); }});
}

// Requests and shares draw on one counter: a granted request followed by a granted share gives "1"
// and "2". Refused dialogs use up no number.
DialogResult SocialSandbox::resultOf(const std::string& choice) {
    if (isGranted(choice))
        return {.outcome = DialogResult::Outcome::Complete, .requestId = std::to_string(++_requestCount)};
    return {.outcome = choice == "cancel" ? DialogResult::Outcome::Cancel : DialogResult::Outcome::Error};
}

} // namespace lumbrook::standin
