#include "data/Calibration.h"

#include <sstream>

namespace lumbrook::bake {

namespace {

constexpr const char* FILE_NAME = "calibration.csv";
constexpr const char* HEADING =
    "# Measured with the bot. Renew it with `lumbrook-levels calibrate`: see docs/levels.md.\n"
    "# level,shots,score,star1,star2,games,wins,threeStarWins,fingerprint\n";

void readRow(std::string line, CalibrationTable& table) {
    std::ranges::replace(line, ',', ' ');
    std::istringstream fields(line);
    int number = 0;
    Calibration row;
    if (!(fields >> number >> row.shots >> row.score >> row.star1 >> row.star2 >> row.games >> row.wins >>
          row.threeStarWins >> row.fingerprint))
        reject("a row needs eight whole numbers and a fingerprint");
    if (!table.emplace(number, row).second)
        reject("level {} has two rows", number);
}

} // namespace

CalibrationTable readCalibration(const Path& folder) {
    CalibrationTable table;
    const Path file = folder / FILE_NAME;
    std::istringstream lines(std::filesystem::exists(file) ? readFile(file) : "");
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber)
        if (!line.empty() && !line.starts_with('#'))
            located(fmt::format("{}:{}", file.string(), lineNumber), [&] { readRow(line, table); });
    return table;
}

void writeCalibration(const Path& folder, const CalibrationTable& table) {
    std::string text = HEADING;
    for (const auto& [number, row] : table)
        text += fmt::format("{},{},{},{},{},{},{},{},{}\n", number, row.shots, row.score, row.star1, row.star2,
                            row.games, row.wins, row.threeStarWins, row.fingerprint);
    putFile(folder / FILE_NAME, text);
}

} // namespace lumbrook::bake
