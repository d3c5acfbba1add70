#pragma once

#include <filesystem>

namespace lumbrook {

/// The baked content, found from the running program: ../package in a build, ../share/lumbrook once installed.
std::filesystem::path packageFolder();

} // namespace lumbrook
