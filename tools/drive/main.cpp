/*
 * Runs a script against the game from the command line. The flags are parsed, a script file takes
 * the place of standard input, and a driver plays the commands. When the script asks for a
 * restart, the process replaces itself with a new run, which gets the old words, the progress and
 * the flags asked for, and reads on in the same input.
 */
#include "drive/Arguments.h"
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Script.h"
#include "drive/commands/NetworkCommands.h"
#include "platform/data/Json.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace lumbrook::drive {

namespace {

using Words = std::vector<std::string>;

constexpr std::string_view FLAGS_PREFIX = "# args:";

struct Invocation {
    Driver::Options driver;
    std::string script;
    bool isStrict = false;
    std::string progress; // Set after a restart, when standard input is the rest of the script.

    // The parser keeps references to these fields and to `this`, so the invocation must stay in
    // place for as long as the app parses.
    void addFlags(CLI::App& app) {
        driver.launch.addFlags(app);
        // `--data` is among the launch flags added just above; looking it up before they are added
        // would throw.
        app.get_option("--data")->required();
        app.add_option("--seed", driver.launch.runtime.seed, "Decides everything that is left to chance");
        app.add_option("--player", driver.player, "Make a fresh folder a guest who has won this many levels")
            ->check(CLI::NonNegativeNumber);
        app.add_option_function<std::string>(
            "--net", [this](const std::string& name) { driver.network = networkCondition(name); },
            "The network at the start: up, down or lossy");
        app.add_flag("--strict", isStrict, "Fail as soon as any content is missing");
        app.add_flag("--strict-fit", driver.isFitStrict,
                     "Also count as overflowing a wrapped text whose letters leave its box, a text off the face or "
                     "inner area of the art under it or running into a control beside it, a pop-up's control on its "
                     "frame's wood, and a pop-up off centre");
        // The empty group keeps this option out of the help, as it is for `restart` to pass.
        app.add_option("--resume", progress)->group("");
        app.add_option("SCRIPT", script, "Commands, one a line; standard input without it")->check(CLI::ExistingFile);
    }
};

/// The flags that a script asks for on its first line.
Words flagsOf(const std::string& script) {
    std::string line;
    std::getline(std::ifstream(script), line);
    // A first line `# args: --strict` asks for `--strict`. An empty script, or one that begins
    // otherwise, asks for nothing.
    return line.starts_with(FLAGS_PREFIX) ? Arguments::split(line.substr(FLAGS_PREFIX.size())) : Words();
}

void readInputFrom(const std::string& script) {
    // The descriptor opened here closes on a restart, but its copy on standard input does not take
    // over that flag and stays open for the next run.
    const int file = open(script.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0 || dup2(file, STDIN_FILENO) < 0)
        fail("cannot read {}: {}", script, std::strerror(errno));
}

/// Becomes a new run of this program, which inherits standard input where this one stopped reading.
[[noreturn]] void restart(Words words) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe");
    // `execv` wants the program first and a null pointer last. The pointers lead into `program`
    // and `words`, so neither may change before the call.
    std::vector<char*> arguments{program.data()};
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execv(program.c_str(), arguments.data());
    fail("cannot restart: {}", std::strerror(errno));
}

/// Plays the script. When it asks for a restart, adds the flags for that to `words`.
Script::Outcome play(const Invocation& invocation, Words& words) {
    // The driver ends with this function and so is destroyed before `restart`, where `execv` would
    // run no destructors.
    Driver driver(invocation.driver);
    Script script(driver, json::tryParse(invocation.progress), invocation.isStrict);
    const Script::Outcome outcome = script.run();
    if (outcome.restartFlags) {
        words.insert(words.end(), {"--net", "up", "--resume", json::write(script.progress())});
        words.insert(words.end(), outcome.restartFlags->begin(), outcome.restartFlags->end());
    }
    return outcome;
}

int run(Words words) {
    Invocation invocation;
    CLI::App app("Plays Lumbrook by script, without a window.", "lumbrook-drive");
    app.footer(fmt::format("Commands: {}, remember, restart", fmt::join(Command::all() | std::views::keys, ", ")));
    invocation.addFlags(app);
    try {
        // CLI11 takes a vector of words from its back, hence the reversed copy.
        app.parse(Words(words.rbegin(), words.rend()));
        // After a restart the input is already partway through the script, and opening the file
        // again would play it from the top.
        if (!invocation.script.empty() && invocation.progress.empty()) {
            const Words flags = flagsOf(invocation.script);
            // The script's flags go in front of those given by hand. They stay in `words`, so a
            // restart passes them on without reading the first line again.
            words.insert(words.begin(), flags.begin(), flags.end());
            app.parse(Words(words.rbegin(), words.rend()));
            readInputFrom(invocation.script);
        }
    } catch (const CLI::ParseError& error) {
        // A call for help also arrives here, with code 0, and counts as success.
        return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    const Script::Outcome outcome = play(invocation, words);
    if (outcome.restartFlags)
        restart(words);
    return outcome.isOk ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

} // namespace lumbrook::drive

int main(int argc, char** argv) {
    try {
        // Leaves out the program's name, which `restart` puts back as a path.
        return lumbrook::drive::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        lumbrook::drive::Script::printFailure(error.what());
        return EXIT_FAILURE;
    }
}
