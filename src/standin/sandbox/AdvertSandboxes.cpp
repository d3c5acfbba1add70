/*
 * Stands in for an advert consent service and an advert network, with dialogs where these would
 * show their own screens. The player's consent is kept in the host's memory, while faults are
 * switched on through the host's preset for one topic that both classes read. An advert has to be
 * loaded before it counts as ready, and showing it uses up the load.
 */
#include "standin/sandbox/AdvertSandboxes.h"

#include "platform/net/Network.h"
#include "platform/runtime/Runtime.h"
#include "platform/services/Services.h"
#include "standin/sandbox/SandboxHost.h"

namespace lumbrook::standin {

namespace {

constexpr const char* CONSENT = "adConsent";
constexpr const char* FAULTS = "adNetwork";

struct Advert {
    const char* product;
    const char* slogan;
};
constexpr Advert ADVERTS[] = {
    {"Acorn Crunch", "The breakfast that nine out of ten squirrels bury for later!"},
    {"Owl Optics", "See the whole forest by night. Now with a free case of moss!"},
    {"Snail Mail Express", "Order this spring, and have it by next spring at the latest!"},
};

} // namespace

void AdConsentSandbox::initialise(Action onInitialised) {
    runtime().post(std::move(onInitialised));
}

void AdConsentSandbox::requestUpdate(OnResult onResult) {
    answer(std::move(onResult), "noUpdate");
}

void AdConsentSandbox::loadForm(OnResult onResult) {
    answer(std::move(onResult), "noForm");
}

// The preset is read at the call, not when the posted result arrives. With the preset "noForm",
// requestUpdate() reports true and loadForm() false.
void AdConsentSandbox::answer(OnResult onResult, std::string_view unlessFault) {
    const bool succeeds = _host->presetFor(FAULTS) != unlessFault;
    runtime().post({this, [onResult, succeeds] { onResult(succeeds); }});
}

ConsentInformation AdConsentSandbox::information() const {
    // A remembered refusal is an answer too: consent is then no longer required, yet adverts stay
    // off.
    const Value& consent = _host->recall(CONSENT);
    return {.isFormAvailable = true, .isConsentRequired = consent.isNone(), .canRequestAds = consent.toBool()};
}

void AdConsentSandbox::showForm(Action onDismissed) {
    const auto onChoice = [this, onDismissed](const std::string& choice) {
        _host->remember(CONSENT, choice == "allow");
        onDismissed();
    };
    _host->ask({.topic = CONSENT,
                .title = "Allow adverts?",
                .message = "You can then choose to watch one for free coins, lives or boosters. They are made up, and "
                           "nothing about you is shared.",
                .choices = {{"allow", "Allow"}, {"deny", "Don't allow"}}},
               {this, onChoice});
}

// Without a start() whose CanRequestAds is "1" this does nothing. No event reports the load, so
// callers have to ask isLoaded().
void MediationSandbox::load(AdKind kind) {
    if (_mayLoad)
        runtime().post({this, [this, kind] { _loaded.insert(kind); }});
}

// Network and preset are checked at every call, so a loaded advert can become unavailable and come
// back without another load.
bool MediationSandbox::isLoaded(AdKind kind) const {
    return _loaded.contains(kind) && services().network->isReachable() && _host->presetFor(FAULTS) != "noAdverts";
}

void MediationSandbox::show(AdKind kind) {
    _loaded.erase(kind);
    runtime().post({this, [this, kind] { dispatch(MediationEvent::SHOWN, {.kind = kind}); }});

    const auto onChoice = [this, kind](const std::string& choice) {
        // The reward hangs on COMPLETED, which comes before DISMISSED and only for a rewarded
        // advert watched to its end.
        if (choice == "watch" && kind == AdKind::Rewarded)
            dispatch(MediationEvent::COMPLETED, {.kind = kind});
        dispatch(MediationEvent::DISMISSED, {.kind = kind});
    };
    // The adverts take turns: with three of them, shows 0, 1 and 2 go through the list and show 3
    // starts again at 3 % 3 = 0.
    const Advert& advert = ADVERTS[_shows++ % std::size(ADVERTS)];
    _host->ask({.topic = "advert",
                .title = advert.product,
                .message = std::string(advert.slogan) + "\n\nThis made-up advert stands in for a video.",
                .choices = {{"watch", "Watch to the end"}, {"cancel", "Close early"}}},
               {this, onChoice});
}

} // namespace lumbrook::standin
