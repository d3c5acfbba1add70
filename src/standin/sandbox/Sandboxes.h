#pragma once

#include "platform/runtime/Object.h"

#include <vector>

namespace lumbrook::standin {

class SandboxHost;

/// Puts a sandbox into services() for each SDK and system service that the device's platform would have. Make it
/// after the device's own services, and let it go before them.
class Sandboxes {
public:
    Sandboxes();
    Sandboxes(const Sandboxes&) = delete;
    Sandboxes& operator=(const Sandboxes&) = delete;
    ~Sandboxes();

    SandboxHost& host() const { return *_host; }

private:
    template <class Sandbox>
    Ref<Sandbox> create();

    Ref<SandboxHost> _host;
    std::vector<Ref<Object>> _created;
};

} // namespace lumbrook::standin
