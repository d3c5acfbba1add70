#include "platform/data/PackageFolder.h"

namespace lumbrook {

std::filesystem::path packageFolder() {
    const std::filesystem::path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const std::filesystem::path installed = prefix / "share" / "lumbrook";
    return std::filesystem::is_directory(installed) ? installed : prefix / "package";
}

} // namespace lumbrook
