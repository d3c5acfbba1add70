#pragma once

#include "Support.h"
#include "platform/data/Value.h"

namespace lumbrook::bake {

/// A level as it was written.
struct Level {
    int number = 0;
    std::string where;
    std::vector<double> stars;
    Value settings = Value::object();           // With "tasks".
    std::vector<std::vector<std::string>> rows; // Slot codes, top row first.
};

/// The level records of a folder, by number.
Value readLevels(const Path& folder);

} // namespace lumbrook::bake
