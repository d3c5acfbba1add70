/*
 * Keeps a compile-time table that ties each target's name to its test function and wrapping, finds
 * entries in it by name, and ends the process when a target reports a finding.
 */
#include "FuzzTargets.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace lumbrook::fuzz {

namespace {

constexpr std::array TARGETS{
    Target{"amf3", fuzzAmf3},
    Target{"decoders", fuzzDecoders},
    Target{"users", fuzzUsersFile, Wrapping::Amf3},
    Target{"gamedata", fuzzGameData, Wrapping::Amf3},
    Target{"bundle", fuzzBundle, Wrapping::Zip},
    Target{"init", fuzzInitAnswer},
    Target{"requests", fuzzRequests},
};

} // namespace

std::span<const Target> targets() {
    return TARGETS;
}

const Target* findTarget(std::string_view name) {
    for (const Target& target : TARGETS)
        if (target.name == name)
            return &target;
    return nullptr;
}

void expect(bool condition, std::string_view finding) {
    if (condition)
        return;
    std::fprintf(stderr, "FINDING: %.*s\n", static_cast<int>(finding.size()), finding.data());
    // SIGABRT is no exception, so a target's catch blocks cannot mistake a finding for refused
    // input.
    std::abort();
}

} // namespace lumbrook::fuzz
