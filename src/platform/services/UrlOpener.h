#pragma once

#include <functional>
#include <string>

namespace lumbrook {

/// Hands web, mail and store addresses to another application. Many of them come from a server, so anything else is
/// refused.
class UrlOpener {
public:
    using Launcher = std::function<void(const std::string& address)>;

    /// Asks the desktop to open an address. No shell is involved.
    static void launchOnDesktop(const std::string& address);

    /// Without a launcher, addresses are only remembered.
    explicit UrlOpener(Launcher launcher = nullptr) : _launcher(std::move(launcher)) {}

    /// False when the address was refused.
    bool open(const std::string& address);
    const std::string& lastOpened() const { return _lastOpened; }

private:
    Launcher _launcher;
    std::string _lastOpened;
};

} // namespace lumbrook
