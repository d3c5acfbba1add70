#pragma once

#include "single/model/vos/SlotVO.h"
#include "single/model/vos/TaskVO.h"

#include <limits>

namespace lumbrook {

/// A generated opponent in a level's score list.
struct FakeFriend {
    std::string userId;
    std::string username;
    std::string photoPath;
    int score = 0;

    bool operator==(const FakeFriend&) const = default;
};

/// One level: its record, decoded, and the colours of the attempt that was prepared last.
struct LevelVO {
    using Layout = std::vector<std::vector<SlotVO>>;

    int number = 0;
    std::string mode;          // One of GameModel's modes.
    std::vector<double> stars; // Percentages of `score`.
    int score = 0;
    double time = std::numeric_limits<double>::quiet_NaN(); // Kept as the record gives it; play has no clock.
    int moves = 0;   // Kept as the record gives it; the shots of an attempt are `bubbles`.
    int bubbles = 0; // The shots of an attempt.
    int buyerMoves = 0;
    std::vector<TaskVO> tasks;
    int colorsNum = 0;
    std::vector<int> originalColors;
    std::vector<std::string> layoutRaw;
    Layout layout; // Empty until LevelsModel::parseLevel().

    // Comma-separated numbers.
    std::string addMoves;
    std::string failedAttempts;
    std::string presetColors;
    std::string rigSettings;
    std::string rigSettingsBuyer;

    bool enableRig = false;
    bool hard = false;
    bool ignoreMovesMod = false;
    int cageSpeed = 0;
    int cageRange = 0; // Degrees to either side.

    // The level's place on the map.
    int mapSlice = 0;
    int mapPos = 0;
    bool mapNextRow = false;
    bool emptyRowNext = false;
    int emptyRowSliceNum = 0;
    std::string sliceAnim;

    // The keys of the record's settings that are taken as they stand.
    RECORD_FIELDS(score, time, moves, bubbles, buyerMoves, tasks, colorsNum, addMoves, failedAttempts, presetColors,
                  rigSettings, rigSettingsBuyer, enableRig, hard, ignoreMovesMod, cageSpeed, cageRange, mapSlice,
                  mapPos, mapNextRow, emptyRowNext, emptyRowSliceNum, sliceAnim)

    std::vector<FakeFriend> fakeFriends;

    // Drawn anew for every attempt.
    std::vector<int> colors;
    std::vector<int> shuffledColorsArray; // The colours 1 to 5 in this attempt's order.
    std::map<int, int> shuffledColorsMap;
    std::vector<int> currentPresetColors; // The launcher's first colours; 0 leaves one to chance.

    /// The colour that stands for a designed colour in this attempt.
    int mapColor(int designed) const {
        const auto found = shuffledColorsMap.find(designed);
        return found == shuffledColorsMap.end() ? designed : found->second;
    }
};

} // namespace lumbrook
