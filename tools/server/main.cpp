/*
 * Serves the game from a local port until SIGINT or SIGTERM arrives. The stop signals are blocked
 * first, then the data folder is locked and the server built; leaving main destroys them in
 * reverse, so the lock outlives the server.
 */
#include "platform/data/Files.h"
#include "platform/data/PackageFolder.h"
#include "standin/server/GameServer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>

namespace {

constexpr int DEFAULT_PORT = 8620;

/// Call it before any thread starts, so that all of them leave these signals to sigwait().
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) try {
    using namespace lumbrook;

    // Defaults go in before the options are added, because capture_default_str() copies them into
    // the help text at that point.
    standin::GameServer::Options options{.packageFolder = packageFolder(), .port = DEFAULT_PORT};

    CLI::App app("Lumbrook's stand-in server, on the loopback interface. Give its address to the game with --server.");
    app.add_option("--data", options.dataFolder, "The folder for the players' accounts")->required();
    app.add_option("--port", options.port, "The port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--package", options.packageFolder, "The baked content")->capture_default_str();
    // Returns from main on --help or bad arguments, before the folder is locked.
    CLI11_PARSE(app, argc, argv);

    const sigset_t stopSignals = blockStopSignals();
    const FolderLock lock(options.dataFolder);
    const standin::GameServer server(options);
    fmt::print("Serving at {}\n", server.url());
    // A piped stdout is buffered, so without this a reader would not see the address while
    // sigwait() blocks.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
