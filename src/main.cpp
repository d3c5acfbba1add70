/*
 * Parses the flags, opens a window on the launch's stage and runs the game in real time, turning
 * exceptions into a failure exit code.
 */
#include "launch/Launch.h"
#include "platform/display/window/RealTimeLoop.h"
#include "platform/display/window/Window.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

int main(int argc, char** argv) {
    using namespace lumbrook;

    LaunchOptions options;
    CLI::App app("Lumbrook, a woodland bubble shooter. The mouse is your finger and Escape is the back key.");
    options.addFlags(app);
    CLI11_PARSE(app, argc, argv);
    options.runtime = {.seed = std::random_device()(), .wallMillis = systemWallMillis()};

    try {
        // The window uses the launch's stage, so it is built after the launch and destroyed before
        // it.
        Launch launch(options);
        Window window(launch.stage(), Window::Kind::Desktop, "Lumbrook");
        launch.startApplication();
        runInRealTime(window);
    } catch (const std::exception& error) {
        std::cerr << "lumbrook: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
