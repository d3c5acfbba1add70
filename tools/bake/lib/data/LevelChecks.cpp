/*
 * Checks one level's settings and stars, then the shape of its rows, and rejects it at the first
 * fault.
 */
#include "data/Levels.h"

namespace lumbrook::bake {

namespace {

constexpr std::size_t LONG_ROW = 11;
constexpr std::size_t SHORT_ROW = 10;

void checkSettings(const Level& level) {
    for (const char* required : {"tasks", "bubbles", "colorsNum", "score"})
        if (!level.settings[required])
            reject("level {} has no {}", level.number, required);
    if (level.stars.size() != 3 || !std::ranges::is_sorted(level.stars))
        reject("level {} needs three rising star percentages", level.number);
}

void checkRows(const Level& level) {
    if (level.rows.empty())
        reject("level {} has no rows", level.number);
    // The first row decides the phase, and from there the lengths alternate. After a first row of
    // 11 slots come 10, 11, 10; a first row of any other length is held to 10. The message counts
    // rows from 1.
    bool isLong = level.rows.front().size() == LONG_ROW;
    for (std::size_t row = 0; row < level.rows.size(); ++row, isLong = !isLong)
        if (const std::size_t expected = isLong ? LONG_ROW : SHORT_ROW; level.rows[row].size() != expected)
            reject("row {} of level {} should have {} slots", row + 1, level.number, expected);
}

} // namespace

void checkLevel(const Level& level) {
    checkSettings(level);
    checkRows(level);
}

} // namespace lumbrook::bake
