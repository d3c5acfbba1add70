/*
 * Turns a level record into a LevelVO and its text rows into slots, and names the first reason why
 * a record cannot be played. findFault belongs before deserializeLevel, which does not repeat its
 * tests. Decoding reads the settings, fills in the fields that stand elsewhere in the record, lets
 * the first goal choose the mode, and then settles the colours and the defaults. The rows stay
 * text in the level until deserializeLayout is called on them.
 */
#include "single/model/levels/Serializer.h"

#include "single/model/GameModel.h"

#include <algorithm>
#include <cmath>

namespace lumbrook::Serializer {

namespace {

// Each name serves as an index into the record, so the order must match the record's.
enum RecordField { NUMBER, MODE, STARS, SETTINGS, ROWS };

constexpr std::size_t STAR_COUNT = 3;
constexpr double DEFAULT_STAR_PERCENT = 100;
constexpr int DEFAULT_COLOR_COUNT = 3;
constexpr int DEFAULT_CAGE_SPEED = 30;
constexpr int DEFAULT_CAGE_RANGE = 15;

constexpr std::pair<std::string_view, std::string_view> MODE_OF_TASK[] = {
    {TaskVO::COLOR_TASK, GameModel::COLOR_MODE}, {TaskVO::BEE_TASK, GameModel::BEE_MODE},
    {TaskVO::CAGE_TASK, GameModel::CAGE_MODE},   {TaskVO::NUT_TASK, GameModel::NUT_MODE},
    {TaskVO::FROG_TASK, GameModel::FROG_MODE},
};

std::string_view trim(std::string_view text) {
    // The cast keeps bytes above 127 from counting as negative, and so as control characters,
    // where char is signed.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isControl(text.back()))
        text.remove_suffix(1);
    return text;
}

// Gives one piece more than there are separators: "1,,2" becomes "1", "" and "2", and an empty
// text one empty piece. The pieces are views, so the text has to outlive them.
std::vector<std::string_view> split(std::string_view text, bool (*isSeparator)(char)) {
    std::vector<std::string_view> pieces;
    for (auto start = text.begin();;) {
        const auto end = std::find_if(start, text.end(), isSeparator);
        pieces.emplace_back(start, end);
        if (end == text.end())
            return pieces;
        start = end + 1;
    }
}

/// The goals' colours; a record without a count may list its colours, or count them, under another key.
void readColors(LevelVO& level, const Value& colors) {
    // A count of colours starts from the goals' alone, whatever list the record gives besides.
    if (level.colorsNum != 0)
        level.colors.clear();
    // Without a count, the list supplies it: [2, 4, 5] gives 3. An empty list leaves 0 for the
    // next step to replace.
    if (level.colorsNum == 0 && colors.isList()) {
        level.colors = fromValue<std::vector<int>>(colors);
        level.colorsNum = static_cast<int>(level.colors.size());
    }
    if (level.colorsNum == 0)
        level.colorsNum = colors.isNumber() && colors ? colors.toInt() : DEFAULT_COLOR_COUNT;
    // Adds each goal's colour once and leaves colorsNum alone, so `colors` can end up longer than
    // the count.
    for (const TaskVO& task : level.tasks)
        if (task.color() != 0 && std::ranges::find(level.colors, task.color()) == level.colors.end())
            level.colors.push_back(task.color());
}

void applyDefaults(LevelVO& level, bool hasMapSlice) {
    // Adds a single entry, so two stars become three, but an empty list stays too short.
    if (level.stars.size() < STAR_COUNT)
        level.stars.push_back(DEFAULT_STAR_PERCENT);
    if (level.buyerMoves == 0)
        level.buyerMoves = level.bubbles;
    // For this and the range, 0 means not given, so a record cannot ask for a cage that stands
    // still by writing 0.
    if (level.cageSpeed == 0)
        level.cageSpeed = DEFAULT_CAGE_SPEED;
    if (level.cageRange == 0)
        level.cageRange = DEFAULT_CAGE_RANGE;
    // Only a record without a slice is placed by default: a slice of 0 is a slice like any other.
    if (!hasMapSlice) {
        level.mapSlice = 1;
        level.emptyRowSliceNum = 1;
        level.mapNextRow = true;
        level.emptyRowNext = true;
        level.mapPos = 2;
    }
}

} // namespace

std::optional<std::string> findFault(const LevelRecord& record) {
    const Value& settings = record[SETTINGS];
    // The tests go from the outside in, and only the first fault is returned.
    if (!record.isList() || record[NUMBER].toInt() < 1)
        return "it has no number";
    if (!settings.isObject())
        return "it has no settings";
    if (settings["tasks"].items().empty())
        return "it has no goal";
    for (const TaskVO& task : fromValue<std::vector<TaskVO>>(settings["tasks"]))
        if (task.taskType == TaskVO::COLOR_TASK && !BubbleTypes::isPlayColor(task.color()))
            return "its goal asks for a colour that does not exist";
    if (settings["bubbles"].toInt() < 1)
        return "it has no shots";
    if (record[ROWS].items().empty())
        return "it has no rows";
    return std::nullopt;
}

LevelVO deserializeLevel(const LevelRecord& record) {
    // Comes first because it makes a whole new level; the fields set below would be lost if it ran
    // after them.
    auto level = fromValue<LevelVO>(record[SETTINGS]);
    level.number = record[NUMBER].toInt();
    level.mode = record[MODE].toText();
    level.stars = fromValue<std::vector<double>>(record[STARS]);
    level.layoutRaw = fromValue<std::vector<std::string>>(record[ROWS]);
    // The first goal overrules the record's own mode, which stays only if that goal's kind is not
    // in the table.
    for (const auto& [taskType, mode] : MODE_OF_TASK)
        if (!level.tasks.empty() && level.tasks.front().taskType == taskType)
            level.mode = mode;
    readColors(level, record[SETTINGS]["colors"]);
    applyDefaults(level, !record[SETTINGS]["mapSlice"].isNone());
    return level;
}

LevelVO::Layout deserializeLayout(const std::vector<std::string>& rows) {
    LevelVO::Layout layout;
    for (const std::string& row : rows) {
        // A blank row still gets its entry, so the indices of the layout match those of the rows.
        // Runs of blanks yield empty pieces, which are dropped below.
        std::vector<SlotVO>& slots = layout.emplace_back();
        // Only blanks part the slots; other control characters are trimmed off each end.
        for (const std::string_view piece : split(trim(row), [](char c) { return c == ' '; }))
            if (!piece.empty())
                slots.push_back(slotOf(trim(piece)));
    }
    return layout;
}

SlotVO slotOf(std::string_view code) {
    SlotVO slot{std::string(code)};
    // The mark is added only where it is lacking, so a code that already carries it stays as
    // written.
    if (slot.exists() && !slot.has(SlotVO::EMPTY) && !slot.has(SlotVO::NORMAL))
        slot.content += SlotVO::NORMAL;
    return slot;
}

std::vector<std::optional<int>> splitNumbers(std::string_view text) {
    std::vector<std::optional<int>> numbers;
    for (const std::string_view entry : split(text, [](char c) { return c == ','; })) {
        const double number = textToNumber(entry);
        // Blank entries keep their place: "3,,5" gives 3, nothing and 5, so later entries do not
        // move up.
        numbers.push_back(entry.empty() || std::isnan(number) ? std::nullopt : std::optional(toInt32(number)));
    }
    return numbers;
}

} // namespace lumbrook::Serializer
