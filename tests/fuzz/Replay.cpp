// Runs a fuzz target over files, without libFuzzer: fuzz-replay TARGET FILE|FOLDER... The tests run it over each
// target's seeds, so that the targets keep working in builds without Clang.

#include "FuzzTargets.h"
#include "platform/data/Files.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    using namespace lumbrook;
    const fuzz::Target* target = argc > 1 ? fuzz::findTarget(argv[1]) : nullptr;
    if (!target) {
        std::fprintf(stderr, "Usage: fuzz-replay TARGET FILE|FOLDER...\n");
        return 2;
    }
    int count = 0;
    for (int index = 2; index < argc; ++index) {
        std::vector<std::filesystem::path> files{argv[index]};
        if (std::filesystem::is_directory(files.front()))
            files.assign(std::filesystem::directory_iterator(files.front()), {});
        std::ranges::sort(files);
        for (const std::filesystem::path& file : files) {
            std::printf("%s\n", file.filename().c_str());
            std::fflush(stdout);
            target->test(readFile(file));
            ++count;
        }
    }
    std::printf("%d inputs of %s taken in without a fault\n", count, argv[1]);
    return count > 0 ? 0 : 1;
}
