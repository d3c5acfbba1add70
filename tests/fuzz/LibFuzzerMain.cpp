// The entry points of libFuzzer. The program's name, as given by tests/fuzz/run, picks the target: fuzz-users.

#include "FuzzTargets.h"

#include <cstdio>
#include <filesystem>

namespace {

const lumbrook::fuzz::Target* chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** argv) {
    using namespace lumbrook::fuzz;
    const std::string name = std::filesystem::path((*argv)[0]).filename().string();
    chosen = name.starts_with("fuzz-") ? findTarget(std::string_view(name).substr(5)) : nullptr;
    if (!chosen) {
        std::fprintf(stderr, "Run this program as fuzz-TARGET, where TARGET is one of:");
        for (const Target& target : targets())
            std::fprintf(stderr, " %.*s", static_cast<int>(target.name.size()), target.name.data());
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->test(lumbrook::BytesView(reinterpret_cast<const char*>(data), size));
    return 0;
}
