/*
 * Plays levels with the bot and holds the results against each level's target, either to tune and
 * store them or only to report. Both entry points build a Session, which reads the levels and
 * their table, and give it a function that measures one level. Session::run calls that function in
 * forked workers, which play through one shared Arena, and takes their rows back into the table.
 * The summary comes last, as it reads the rows that the run has just replaced.
 */
#include "app/Measuring.h"

#include "app/Arena.h"
#include "measure/Forks.h"
#include "measure/Tuner.h"

#include <unistd.h>

namespace lumbrook::levels {

namespace {

using bake::Calibration;

// Far from the seeds of any tuning.
constexpr std::uint64_t SEEDS_PER_RUN = 1'000'000'000;
// Level 12 starts 1,200,000 seeds into its run and level 13 at 1,300,000, so they share none while
// a level uses fewer than 100,000.
constexpr std::uint64_t SEEDS_PER_LEVEL = 100'000;

/// The levels and the table of a folder, and the means to measure them side by side.
class Session {
public:
    using Measure = std::function<Calibration(int number, Tuner& tuner)>;

    explicit Session(const MeasuringOptions& options)
        : levels(bake::readLevelSources(options.folder)), table(bake::readCalibration(options.folder)),
          _options(options) {
        std::erase_if(table, [this](const auto& row) { return !levels.contains(row.first); });
        for (const int number : options.numbers)
            if (!levels.contains(number))
                throw std::runtime_error(fmt::format("there is no level {}", number));
    }

    Target targetOf(int number) const {
        // The target also depends on whether the level before is hard. A level with none before it
        // counts as following an easy one.
        return Target::of(levels.at(number), levels.contains(number - 1) && levels.at(number - 1).settings["hard"]);
    }

    bool isCurrent(int number) const {
        // A changed level has another fingerprint, so its old row no longer counts.
        return table.contains(number) && table.at(number).fingerprint == fingerprintOf(levels.at(number));
    }

    std::vector<int> chosenLevels() const {
        const auto all = levels | std::views::keys;
        return _options.numbers.empty() ? std::vector(all.begin(), all.end()) : _options.numbers;
    }

    // Seed 0 and level 12 give 1,001,200,000, and seed 1 gives 2,001,200,000. The added 1 keeps
    // even seed 0 a whole run away from the low seeds.
    std::uint64_t freshSeed(int number) const { return (_options.seed + 1) * SEEDS_PER_RUN + number * SEEDS_PER_LEVEL; }

    /// Prints a line for each level. False when the measuring of any has failed.
    bool run(const std::vector<int>& numbers, const Measure& measure, const std::function<void(int)>& onRow) {
        // Started before the workers are forked, so that they inherit the running game. The
        // process id keeps two runs at once out of each other's folder.
        Arena arena(std::filesystem::temp_directory_path() / fmt::format("lumbrook-levels-{}", getpid()));
        const auto work = [&](int index) {
            const int number = numbers[index];
            Tuner tuner(levels.at(number), targetOf(number), std::bind_front(&Arena::play, &arena));
            // A worker's memory is lost with it, so the row travels back as text.
            return bake::rowText(number, measure(number, tuner));
        };
        bool isOk = true;
        runForked(static_cast<int>(numbers.size()), _options.jobs, work, [&](int index, const ForkResult& result) {
            const int number = numbers[index];
            if (result.isOk) {
                // Replaced before onRow, which may write the whole table. A level that failed
                // keeps the row it had.
                table[number] = bake::parseRow(result.text).second;
                onRow(number);
            }
            fmt::print("level {}: {}\n", number, result.isOk ? describe(number) : "FAILED: " + result.text);
            std::fflush(stdout);
            isOk &= result.isOk;
        });
        return isOk;
    }

    /// Prints how each class of levels does. True when each, taken together, meets its target.
    bool summarize(const std::vector<int>& numbers) const {
        std::map<double, std::vector<int>> classes;
        for (const int number : numbers)
            if (table.contains(number))
                classes[targetOf(number).aim].push_back(number);
        bool isMet = true;
        // With && in place of &= the printing would stop at the first class that misses its
        // target.
        for (const std::vector<int>& members : classes | std::views::values)
            isMet &= summarizeClass(members);
        return isMet;
    }

    // isCurrent goes first, as table.at throws for a level without a row.
    bool isOnTarget(int number) const { return isCurrent(number) && targetOf(number).isMetBy(table.at(number)); }

    const std::map<int, bake::Level> levels;
    bake::CalibrationTable table;

private:
    std::string describe(int number) const {
        const Calibration& row = table.at(number);
        return fmt::format("{} shots, won {} of {}, {} with three stars{}", row.shots, row.wins, row.games,
                           row.threeStarWins, isOnTarget(number) ? "" : " (off target)");
    }

    bool summarizeClass(const std::vector<int>& numbers) const {
        // Adds up games, not percentages, so a level that was played more weighs more: 45 wins of
        // 50 and 60 of 100 make 105 of 150, printed as 70 %.
        Calibration sum;
        for (const int number : numbers) {
            sum.games += table.at(number).games;
            sum.wins += table.at(number).wins;
            sum.threeStarWins += table.at(number).threeStarWins;
        }
        const Target target = targetOf(numbers.front());
        fmt::print(
            "{} of {} levels are won {:.0f} to {:.0f} % of the time: {} % of {} games, {} % of wins with three stars\n",
            std::ranges::count_if(numbers, [this](int number) { return isOnTarget(number); }), numbers.size(),
            100 * target.least, 100 * target.most, 100 * sum.wins / sum.games, sum.games,
            100 * sum.threeStarWins / std::max(1, sum.wins));
        return target.isMetBy(sum);
    }

    const MeasuringOptions& _options;
};

} // namespace

bool calibrate(const MeasuringOptions& options) {
    Session session(options);
    const std::vector<int> chosen = session.chosenLevels();
    std::vector<int> due = chosen;
    if (options.numbers.empty() && !options.recheck)
        std::erase_if(due, [&](int number) { return session.isOnTarget(number); });

    // In a recheck, a row on target is first played on fresh seeds and kept only if it surely
    // meets the target. Any other level goes to tune().
    const auto measure = [&](int number, Tuner& tuner) {
        if (options.recheck && session.isOnTarget(number))
            if (const Calibration row = tuner.check(session.table.at(number), session.freshSeed(number));
                session.targetOf(number).isSurelyMetBy(row))
                return row;
        return tuner.tune();
    };
    // Writing after each row means that an interrupted run loses only the levels still being
    // measured.
    const bool isOk = session.run(due, measure, [&](int) { bake::writeCalibration(options.folder, session.table); });
    session.summarize(chosen);
    return isOk && std::ranges::all_of(chosen, [&](int number) { return session.isOnTarget(number); });
}

bool audit(const MeasuringOptions& options) {
    Session session(options);
    const auto measure = [&](int number, Tuner& tuner) {
        if (!session.isCurrent(number))
            throw std::runtime_error("it has not been calibrated as it is now");
        return tuner.check(session.table.at(number), session.freshSeed(number), options.games);
    };
    // The new rows replace the old ones in memory, for the summary. The empty callback leaves the
    // file as it is.
    const bool isOk = session.run(session.chosenLevels(), measure, [](int) {});
    // summarize stands first so that the report appears even when a level has failed.
    return session.summarize(session.chosenLevels()) && isOk;
}

} // namespace lumbrook::levels
