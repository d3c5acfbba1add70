#pragma once

#include <filesystem>

namespace lumbrook {

/// The baked content, found from the running program: ../share/lumbrook once installed, ../package in a build.
/// Throws, naming both, where neither is there.
std::filesystem::path packageFolder();

} // namespace lumbrook
