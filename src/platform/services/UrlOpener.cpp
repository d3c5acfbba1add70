/*
 * Checks the scheme and characters of an address, remembers it, then passes it to the launcher if
 * there is one.
 */
#include "platform/services/UrlOpener.h"

#include "platform/data/Url.h"
#include "platform/runtime/Log.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace lumbrook {

namespace {

constexpr std::array<std::string_view, 7> ALLOWED_SCHEMES = {"http", "https",     "mailto", "market",
                                                             "itms", "itms-apps", "amzn"};

bool isAllowed(const std::string& address) {
    // Compared as unsigned, so that UTF-8 bytes above 127 pass while a newline or tab is refused.
    return std::ranges::count(ALLOWED_SCHEMES, url::scheme(address)) > 0 &&
           std::ranges::none_of(address, [](unsigned char character) { return character < ' '; });
}

} // namespace

void UrlOpener::launchOnDesktop(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        logWarning("Cannot open {}: {}", url::withoutQuery(address), SDL_GetError());
}

bool UrlOpener::open(const std::string& address) {
    if (!isAllowed(address)) {
        logWarning("Refused to open an address that is not a web, mail or store address");
        return false;
    }
    // Remembered before launching. True means accepted, not opened: launchOnDesktop() only logs a
    // failure.
    _lastOpened = address;
    if (_launcher)
        _launcher(address);
    return true;
}

} // namespace lumbrook
