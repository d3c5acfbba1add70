#pragma once

#include "Support.h"
#include "platform/data/Value.h"

namespace lumbrook::bake {

struct Calibration;

/// Where, in the folder of levels, the composer's go. One of these gives way to a hand-made level of its number.
constexpr std::string_view COMPOSED_FOLDER = "composed";

/// A level as it was written.
struct Level {
    int number = 0;
    std::string where;
    std::vector<double> stars;
    Value settings = Value::object();           // With "tasks".
    std::vector<std::vector<std::string>> rows; // Slot codes, top row first.
    bool isComposed = false;
};

std::map<int, Level> readLevelSources(const Path& folder);
/// A level's record. The shots and stars that it does not give itself come from its measurement, which may be null.
Value recordOf(const Level& level, const Calibration* measured);
/// The level records of a folder, by number.
Value readLevels(const Path& folder);

} // namespace lumbrook::bake
