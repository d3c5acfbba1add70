#pragma once

#include "platform/data/Value.h"

#include <map>

namespace lumbrook {

/// One whole number for each level played, reached by level number (from 1). Files and the server hold it as a list
/// indexed by level number minus 1, with gaps.
class PerLevel {
public:
    /// Far above any campaign, and low enough that a list this long does no harm.
    static constexpr int MAX_LEVEL = 20'000;

    /// 0 for a level without an entry.
    int at(int levelNo) const;
    bool has(int levelNo) const { return _entries.contains(levelNo); }
    /// Ignores a level number outside 1 to MAX_LEVEL.
    void set(int levelNo, int value);
    void add(int levelNo, int amount) { set(levelNo, at(levelNo) + amount); }

    /// The highest level whose entry is not 0, or 0.
    int lastLevel() const;
    const std::map<int, int>& entries() const { return _entries; }
    Value toList() const;

private:
    std::map<int, int> _entries;
};

/// What a player or a friend has achieved on each level.
struct LevelRecords {
    PerLevel highScores;
    PerLevel levelStars;
    PerLevel levelNums;  // The level number itself: marks the level as played.
    PerLevel levelFails; // Games lost by running out of shots, since the first win.
    PerLevel levelWins;
    PerLevel fuuuFactor; // Losses that were a close call.

    /// Reads the six parallel lists of a plain object, whose entry i belongs to the level named by entry i of
    /// "levelNums". Entries without a sound level number are skipped.
    void processLevelsData(const Value& userObj);
    void writeLevelsData(Value& target) const;
};

} // namespace lumbrook
