/*
 * Reads levels from line-based text files and turns them into the records of the game data. Each
 * line goes through readLine, which starts a level or adds to the latest one. readLevelSources
 * then gathers all files into one map by number, and recordOf fills the gaps from the calibration.
 * readLevels ties these together and stops at the first level whose finished record has faults.
 */
#include "data/Levels.h"

#include "data/Calibration.h"
#include "platform/data/Json.h"
#include "single/model/levels/LevelRules.h"

namespace lumbrook::bake {

namespace {

constexpr double HIGHEST_LEVEL = 100'000;

/// What a level is given until it has been measured.
const Calibration UNMEASURED{.shots = 30, .score = 30'000, .star1 = 1, .star2 = 60};

using Words = std::vector<std::string>;

// Tries a number, then JSON, then falls back to the bare word: 12 is a number, [1,2] a list and
// color a text.
Value valueOf(const std::string& word) {
    if (const std::optional<double> number = asNumber(word))
        return *number;
    const Value parsed = json::tryParse(word);
    return parsed.isAbsent() ? Value(word) : parsed;
}

void readSettings(std::span<const std::string> words, Level& level) {
    for (const std::string& word : words) {
        // The first '=' separates, so a value may contain more of them. A name counts as used for
        // the whole level, whether it came on the "level" line or a "set" line.
        const std::size_t equals = word.find('=');
        if (equals == word.npos || level.settings.has(word.substr(0, equals)))
            reject("\"{}\" should be a new setting, as name=value", word);
        level.settings.set(word.substr(0, equals), valueOf(word.substr(equals + 1)));
    }
}

void readLine(const std::string& line, const std::string& where, std::vector<Level>& levels) {
    const Words words = split(line);
    const std::span<const std::string> rest = std::span(words).subspan(1);
    if (words[0] == "level" && !rest.empty()) {
        const double number = numberOf(rest[0]);
        // The range is checked before the cast to int below. 1.5 differs from its floor and is
        // rejected, as is 0.
        if (number < 1 || number > HIGHEST_LEVEL || number != std::floor(number))
            reject("{} is not a level number", rest[0]);
        levels.push_back({static_cast<int>(number), where});
        readSettings(rest.subspan(1), levels.back());
    } else if (levels.empty()) {
        // This has to precede the branches below, which all use levels.back().
        reject("expected \"level\" and a number");
    } else if (line.starts_with('|')) {
        levels.back().rows.push_back(split(line.substr(1)));
    } else if (words[0] == "set") {
        readSettings(rest, levels.back());
    } else if (words[0] == "stars") {
        std::ranges::transform(rest, std::back_inserter(levels.back().stars), numberOf);
    } else if (words[0] == "task" && rest.size() == 3) {
        levels.back().settings.edit("tasks").push(Value::object(
            {{"taskType", rest[0]}, {"target", valueOf(rest[1])}, {"amount", numberOf(rest[2])}, {"achieved", 0}}));
    } else {
        reject("cannot read \"{}\"", line);
    }
}

std::vector<Level> readFileOfLevels(const Path& file) {
    std::vector<Level> levels;
    const std::string text = readFile(file);
    int lineNumber = 0;
    for (const auto& range : std::views::split(text, '\n')) {
        // Blank lines and comments are counted too, so the number matches the file.
        const std::string where = fmt::format("{}:{}", file.string(), ++lineNumber);
        if (const std::string line = trimmed({range.begin(), range.end()}); !line.empty() && !line.starts_with("//"))
            located(where, [&] { readLine(line, where, levels); });
    }
    return levels;
}

} // namespace

std::map<int, Level> readLevelSources(const Path& folder) {
    std::map<int, Level> handMade;
    std::map<int, Level> composed;
    for (const Path& file : listFiles(folder, ".txt")) {
        // Files directly in the composed folder make up one group, all others the hand-made one. A
        // number may occur once in each group; a repeat within a group is an error.
        std::map<int, Level>& levels = file.parent_path() == folder / COMPOSED_FOLDER ? composed : handMade;
        for (const Level& level : readFileOfLevels(file))
            if (const auto [other, added] = levels.emplace(level.number, level); !added)
                throw ContentError(level.where,
                                   fmt::format("level {} is already at {}", level.number, other->second.where));
    }
    for (Level& level : composed | std::views::values)
        level.isComposed = true;
    // A map's merge takes over just the keys it lacks. If both groups have a level 12, the
    // hand-made one stays and the composed one is left behind.
    handMade.merge(composed);
    return handMade;
}

Value recordOf(const Level& level, const Calibration* measured) {
    const Calibration& calibration = measured ? *measured : UNMEASURED;
    Value settings = level.settings;
    // The mode has its own place in the record, so it leaves this copy of the settings. It is read
    // below from the level itself, which still has it.
    settings.erase("mode");
    if (!settings.has("bubbles"))
        settings.set("bubbles", calibration.shots);
    if (!settings.has("score"))
        settings.set("score", calibration.score);
    // The calibrated score is what earns three stars, hence 100 percent for the third. An
    // unmeasured level without stars of its own gets 1, 60 and 100.
    const Value stars = level.stars.empty() ? Value::list({calibration.star1, calibration.star2, 100})
                                            : Value::List(level.stars.begin(), level.stars.end());
    Value::List rows;
    for (const Words& row : level.rows)
        rows.emplace_back(fmt::format("{}", fmt::join(row, " ")));
    // Fields are found by position: Route.cpp reads the number at index 0 and edits the settings
    // at index 3. Change the order in both places.
    return Value::list({level.number, level.settings["mode"].textOr("color"), stars, settings, rows});
}

Value readLevels(const Path& folder) {
    const CalibrationTable table = readCalibration(folder);
    Value::List records;
    for (const auto& [number, level] : readLevelSources(folder)) {
        records.push_back(recordOf(level, table.contains(number) ? &table.at(number) : nullptr));
        // Checking the record rather than the source covers the values filled in from the
        // calibration too.
        if (const std::vector<std::string> faults = findLevelFaults(records.back()); !faults.empty())
            throw ContentError(level.where, fmt::format("level {}: {}", number, fmt::join(faults, "; ")));
    }
    return records;
}

} // namespace lumbrook::bake
