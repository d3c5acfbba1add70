/*
 * Checks the command line, runs the bake and turns its outcome into an exit code: 0 when done, 1
 * when it failed and 2 for wrong usage.
 */
#include "Bake.h"

#include <cstdlib>
#include <iostream>

namespace {

// Tries the user's cache folders before one inside the build. A variable that is set but empty
// counts as not set.
std::filesystem::path cacheFolder(const std::filesystem::path& build) {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::filesystem::path(cache) / "lumbrook";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache/lumbrook";
    return build / "cache";
}

} // namespace

int main(int argc, char** argv) {
    // The program's own name and the four arguments.
    if (argc != 5) {
        std::cerr << "Usage: lumbrook-bake CONTENT NODE_MODULES SOUND_FONT BUILD\n"
                     "Bakes the folder CONTENT into BUILD/package and BUILD/review.\n";
        return 2;
    }
    try {
        lumbrook::bake::bakeAll({.content = argv[1],
                                 .modules = argv[2],
                                 .soundFont = argv[3],
                                 .build = argv[4],
                                 .cache = cacheFolder(argv[4])});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
