/*
 * Derives the content directory from where the running executable lies, trying the installed
 * layout before the build one.
 */
#include "platform/data/PackageFolder.h"

#include <fmt/format.h>

#include <stdexcept>

namespace lumbrook {

std::filesystem::path packageFolder() {
    // The link leads to the executable itself, so the first parent is its directory and the second
    // the prefix: /usr/bin/game gives /usr.
    const std::filesystem::path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const std::filesystem::path installed = prefix / "share" / "lumbrook";
    const std::filesystem::path built = prefix / "package";
    if (std::filesystem::is_directory(installed))
        return installed;
    if (std::filesystem::is_directory(built))
        return built;
    throw std::runtime_error(fmt::format("The game's content is missing: it is neither in {} (installed) nor in {} "
                                         "(built). Build it again, or install it again",
                                         installed.string(), built.string()));
}

} // namespace lumbrook
