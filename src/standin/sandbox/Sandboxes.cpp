/*
 * Creates one host and hands it to every sandbox, so that they share its queue of questions and
 * its memory. Which slots of services() are filled depends on the platform, and the slots of other
 * services are left as they were.
 */
#include "standin/sandbox/Sandboxes.h"

#include "platform/services/DeviceInfo.h"
#include "platform/services/Services.h"
#include "standin/sandbox/AdvertSandboxes.h"
#include "standin/sandbox/DeviceSandboxes.h"
#include "standin/sandbox/SandboxHost.h"
#include "standin/sandbox/SocialSandbox.h"
#include "standin/sandbox/StoreSandbox.h"

namespace lumbrook::standin {

template <class Sandbox>
Ref<Sandbox> Sandboxes::create() {
    auto sandbox = make<Sandbox>(_host);
    // Kept here as well as in services(), so that the destructor reaches each sandbox even if its
    // slot has since been given something else.
    _created.push_back(sandbox);
    return sandbox;
}

Sandboxes::Sandboxes() : _host(make<SandboxHost>()) {
    Services& all = services();
    all.social = create<SocialSandbox>();
    all.notifications = create<LocalNotificationSandbox>();
    all.push = create<PushSandbox>();
    all.rating = create<RatingSandbox>();
    // Only an iPhone asks before it lets the game use its advertising identifier.
    if (all.device->platform == "iOS") {
        all.tracking = create<TrackingSandbox>();
        all.appleSignIn = create<AppleSignInSandbox>();
    }
    if (all.device->platform == "iOS" || all.device->platform == "Android") {
        all.billing = create<StoreSandbox>();
        all.adConsent = create<AdConsentSandbox>();
        all.mediation = create<MediationSandbox>();
    }
}

Sandboxes::~Sandboxes() {
    // The sandboxes go before the host, which they hold and call on.
    for (const Ref<Object>& sandbox : _created)
        sandbox->dispose();
    _host->dispose();
}

} // namespace lumbrook::standin
