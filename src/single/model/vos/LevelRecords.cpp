/*
 * Keeps per-level numbers in sparse maps and converts them from and to lists. Reading and writing
 * share one table that ties each key to its member. Reading matches entries through "levelNums",
 * whereas writing places each value by its level number, so the output is not laid out like that
 * input.
 */
#include "single/model/vos/LevelRecords.h"

namespace lumbrook {

namespace {

constexpr std::pair<std::string_view, PerLevel LevelRecords::*> LISTS[] = {
    {"highScores", &LevelRecords::highScores}, {"levelStars", &LevelRecords::levelStars},
    {"levelNums", &LevelRecords::levelNums},   {"levelFails", &LevelRecords::levelFails},
    {"levelWins", &LevelRecords::levelWins},   {"fuuuFactor", &LevelRecords::fuuuFactor}};

} // namespace

int PerLevel::at(int levelNo) const {
    const auto found = _entries.find(levelNo);
    return found == _entries.end() ? 0 : found->second;
}

void PerLevel::set(int levelNo, int value) {
    if (levelNo >= 1 && levelNo <= MAX_LEVEL)
        _entries[levelNo] = value;
}

int PerLevel::lastLevel() const {
    const auto last =
        std::find_if(_entries.rbegin(), _entries.rend(), [](const auto& entry) { return entry.second != 0; });
    return last == _entries.rend() ? 0 : last->first;
}

Value PerLevel::toList() const {
    // The highest level held sets the length: entries for levels 2 and 5 make five places, of
    // which 1, 3 and 4 stay unset.
    Value::List list(_entries.empty() ? 0 : _entries.rbegin()->first);
    for (const auto& [levelNo, value] : _entries)
        list[levelNo - 1] = value;
    return list;
}

void LevelRecords::processLevelsData(const Value& userObj) {
    const Value::List& levelNumbers = userObj["levelNums"].items();
    for (const auto& [name, list] : LISTS) {
        // Clearing first keeps levels of an earlier read from surviving.
        this->*list = {};
        const Value& entries = userObj[name];
        for (std::int64_t index = 0; index < std::ssize(levelNumbers); ++index) {
            const Value& levelNo = levelNumbers[index];
            // A level number of 2.5 differs from its whole part and is skipped. If a level is
            // named twice, the later usable entry wins.
            if (levelNo.toNumber() == levelNo.toInt() && !entries[index].isNone())
                (this->*list).set(levelNo.toInt(), entries[index].toInt());
        }
    }
}

void LevelRecords::writeLevelsData(Value& target) const {
    for (const auto& [name, list] : LISTS)
        target.set(name, (this->*list).toList());
}

} // namespace lumbrook
