#pragma once

#include "platform/runtime/Runtime.h"
#include "single/controller/Settings.h"

#include <filesystem>

namespace CLI {
class App;
}

namespace lumbrook {

/// Everything that is settled before the game starts.
struct LaunchOptions {
    /// Empty for the user's own.
    std::filesystem::path dataFolder;
    int screenWidth = 720; // In pixels.
    int screenHeight = 1280;
    std::string platform = "Android";
    std::string locale = "en";
    /// Empty for the stand-in server.
    std::string serverUrl;
    Settings settings;
    Runtime::Options runtime;
    /// No sound, no browser, and answers that come in the same frame in every run.
    bool isScripted = false;

    /// Adds the flags that the game and the driver share. They write into this object.
    void addFlags(CLI::App& app);
};

} // namespace lumbrook
