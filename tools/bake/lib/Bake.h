#pragma once

#include <filesystem>

namespace lumbrook::bake {

struct Folders {
    std::filesystem::path content;
    std::filesystem::path modules; // The installed npm packages.
    std::filesystem::path soundFont;
    std::filesystem::path build; // Receives package/ and review/.
    std::filesystem::path cache;
};

/// Brings the package up to date with the content. Throws ContentError on bad content.
void bakeAll(const Folders& folders);

} // namespace lumbrook::bake
