#pragma once

#include "Support.h"

namespace lumbrook::bake {

/// One row of the table that `lumbrook-levels calibrate` measures with the bot.
struct Calibration {
    int shots = 0;
    int score = 0; // Earns three stars.
    int star1 = 0; // Percent of that score.
    int star2 = 0;

    // How the bot did with these numbers, on seeds that had no say in them.
    int games = 0;
    int wins = 0;
    int threeStarWins = 0;

    std::string fingerprint; // Of the level as it was when it was measured.
};

using CalibrationTable = std::map<int, Calibration>;

/// A line of the table: the level's number and its row.
std::pair<int, Calibration> parseRow(std::string line);
std::string rowText(int number, const Calibration& row);

/// The table in a folder of levels, by level number; empty when there is none.
CalibrationTable readCalibration(const Path& folder);
void writeCalibration(const Path& folder, const CalibrationTable& table);

} // namespace lumbrook::bake
