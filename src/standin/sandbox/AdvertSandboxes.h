#pragma once

#include "platform/services/AdvertServices.h"

#include <set>

namespace lumbrook::standin {

class SandboxHost;

/// Topic "adConsent": allow, deny. It asks once, and remembers the answer.
class AdConsentSandbox : public AdConsentService {
public:
    explicit AdConsentSandbox(Ref<SandboxHost> host) : _host(std::move(host)) {}

    /// Any network will do, and needs nothing to be set up.
    bool supportsNetwork(std::string_view) const override { return true; }
    void setUpNetwork(std::string_view network) override { _network = network; }
    void initialise(Action onInitialised) override;
    void requestUpdate(OnResult onResult) override;
    ConsentInformation information() const override;
    void loadForm(OnResult onResult) override;
    void showForm(Action onDismissed) override;

private:
    void answer(OnResult onResult, std::string_view unlessFault);

    Ref<SandboxHost> _host;
    std::string _network;
};

/// An advert network whose adverts are cards for things that don't exist. Topic "advert": watch, cancel.
class MediationSandbox : public MediationService {
public:
    explicit MediationSandbox(Ref<SandboxHost> host) : _host(std::move(host)) {}

    void start(const Configuration& configuration) override { _mayLoad = configuration.CanRequestAds == "1"; }
    void load(AdKind kind) override;
    bool isLoaded(AdKind kind) const override;
    void show(AdKind kind) override;

private:
    Ref<SandboxHost> _host;
    bool _mayLoad = false;
    std::set<AdKind> _loaded;
    std::size_t _shows = 0;
};

} // namespace lumbrook::standin
