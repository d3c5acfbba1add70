/*
 * Turns the command line into one of four jobs: composing the levels, drawing them on sheets,
 * calibrating them or auditing them. Options are bound to local variables that the callbacks read,
 * and the callbacks run within the parsing, once those variables are filled. A failed measurement
 * or an exception ends in a failing exit code.
 */
#include "app/Measuring.h"
#include "compose/Campaign.h"
#include "compose/Sheet.h"
#include "measure/Tuner.h"

#include <CLI/CLI.hpp>

#include <thread>

namespace lumbrook::levels {

namespace {

constexpr std::size_t BOARDS_PER_SHEET = 60;

const bake::Path WORKSHOP = LUMBROOK_SOURCES "/tools/levels";
const bake::Path LEVELS = LUMBROOK_SOURCES "/content/levels";

void compose(const std::vector<int>& retakes) {
    // The retakes are noted first because composeCampaign reads them back from the workshop. It
    // returns all texts before the first is written, so a level that cannot be composed leaves the
    // levels' folder as it was.
    if (!retakes.empty())
        retake(WORKSHOP, retakes);
    for (const auto& [name, text] : composeCampaign(WORKSHOP, LEVELS))
        bake::putFile(LEVELS / bake::COMPOSED_FOLDER / name, text);
}

void drawSheets(const bake::Path& folder) {
    std::vector<bake::Level> levels;
    std::ranges::copy(bake::readLevelSources(LEVELS) | std::views::values, std::back_inserter(levels));
    // With levels 1 to 130 the sheets are 001.png, 061.png and 121.png, the last with ten boards.
    for (std::size_t first = 0; first < levels.size(); first += BOARDS_PER_SHEET)
        bake::putFile(folder / fmt::format("{:03}.png", levels[first].number),
                      drawSheet(std::span(levels).subspan(first, std::min(BOARDS_PER_SHEET, levels.size() - first))));
}

// Both measuring commands can fill the same options, as a command line names just one of them.
CLI::App* addMeasuring(CLI::App& app, const char* name, const char* description, MeasuringOptions& options) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("LEVEL", options.numbers, "Only these");
    command->add_option("-j,--jobs", options.jobs, "Levels measured at a time")->check(CLI::PositiveNumber);
    command->add_option("--seed", options.seed, "Chooses the games of an audit or a recheck");
    return command;
}

int run(int argc, char** argv) {
    CLI::App app("Composes Lumbrook's levels and measures them with the bot.", "lumbrook-levels");
    app.require_subcommand(1);
    bool isOk = true;

    std::vector<int> retakes;
    app.add_subcommand("compose", "Write every level that is not made by hand")
        ->callback([&] { compose(retakes); })
        ->add_option("--retake", retakes, "Turn down the present boards of these levels");

    std::string sheetsFolder;
    app.add_subcommand("sheets", "Draw contact sheets of all boards")
        ->callback([&] { drawSheets(sheetsFolder); })
        ->add_option("FOLDER", sheetsFolder)
        ->required();

    // hardware_concurrency() may return 0 when the number is not known, and there must be at least
    // one job.
    MeasuringOptions options{
        .folder = LEVELS, .jobs = std::max<int>(1, std::thread::hardware_concurrency()), .games = Tuner::CHECK_GAMES};
    addMeasuring(app, "calibrate", "Find shots and stars for the levels that are named, changed or off target", options)
        ->callback([&] { isOk = calibrate(options); })
        ->add_flag("--recheck", options.recheck, "After a change of the rules or the bot: play all, tune what is off");
    addMeasuring(app, "audit", "Play the table's numbers on other seeds, and change nothing", options)
        ->callback([&] { isOk = audit(options); })
        ->add_option("--games", options.games, "For each level")
        ->check(CLI::PositiveNumber);

    // Returns from here on a wrong command line or a request for help.
    CLI11_PARSE(app, argc, argv);
    return isOk ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

} // namespace lumbrook::levels

int main(int argc, char** argv) {
    try {
        return lumbrook::levels::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
