/*
 * Converts the calibration table to and from a comma-separated file of nine fields a row. Reading
 * passes each data line through parseRow into a map keyed by level number. Writing walks that map,
 * so rows come out in ascending level order, whatever order they were read in. parseRow and
 * rowText must keep the same order of fields.
 */
#include "data/Calibration.h"

#include <sstream>

namespace lumbrook::bake {

namespace {

constexpr const char* FILE_NAME = "calibration.csv";
constexpr const char* HEADING =
    "# Measured with the bot. Renew it with `lumbrook-levels calibrate`: see docs/content.md.\n"
    "# level,shots,score,star1,star2,games,wins,threeStarWins,fingerprint\n";

void readRow(const std::string& line, CalibrationTable& table) {
    if (const auto [row, isNew] = table.insert(parseRow(line)); !isNew)
        reject("level {} has two rows", row->first);
}

} // namespace

std::pair<int, Calibration> parseRow(std::string line) {
    // Stream extraction splits at blanks, so the fingerprint, read last, must contain neither a
    // comma nor a blank.
    std::ranges::replace(line, ',', ' ');
    std::istringstream fields(line);
    int number = 0;
    Calibration row;
    if (!(fields >> number >> row.shots >> row.score >> row.star1 >> row.star2 >> row.games >> row.wins >>
          row.threeStarWins >> row.fingerprint))
        reject("a row needs eight whole numbers and a fingerprint");
    return {number, row};
}

std::string rowText(int number, const Calibration& row) {
    return fmt::format("{},{},{},{},{},{},{},{},{}\n", number, row.shots, row.score, row.star1, row.star2, row.games,
                       row.wins, row.threeStarWins, row.fingerprint);
}

CalibrationTable readCalibration(const Path& folder) {
    CalibrationTable table;
    const Path file = folder / FILE_NAME;
    // Without a file the text is empty, the loop does not run and the table stays empty.
    std::istringstream lines(std::filesystem::exists(file) ? readFile(file) : "");
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber)
        if (!line.empty() && !line.starts_with('#'))
            located(fmt::format("{}:{}", file.string(), lineNumber), [&] { readRow(line, table); });
    return table;
}

void writeCalibration(const Path& folder, const CalibrationTable& table) {
    // The heading's lines start with '#', which readCalibration skips.
    std::string text = HEADING;
    for (const auto& [number, row] : table)
        text += rowText(number, row);
    putFile(folder / FILE_NAME, text);
}

} // namespace lumbrook::bake
