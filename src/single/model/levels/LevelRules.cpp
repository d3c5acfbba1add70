/*
 * Collects the faults of a level record as texts, an empty list meaning that none was found.
 * Serializer::findFault goes first, and a fault from there is returned alone, since Inspection
 * needs settings, goals and at least one row to work with. Inspection then gathers faults in one
 * shared list: settings, row lengths and, if the lengths fit, the objects, what holds them, the
 * goals, the cage and the limits of the first levels. placeObjects has to run before those later
 * checks, as it fills the objects, occupied cells and colours that they read.
 */
#include "single/model/levels/LevelRules.h"

#include "single/model/GameModel.h"
#include "single/model/levels/Serializer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace lumbrook {

namespace {

using B = BubbleTypes;

// Rows alternate between this many slots and one less; the first row may be of either kind.
constexpr std::size_t FULL_ROW = 11;
constexpr std::size_t FROG_COLORS = 3; // A frog changes to a colour that is neither its own nor the shot's.
constexpr int LAST_FIRST_RUN_LEVEL = 5;

// Settings that a record may carry besides the level's own fields: colours given another way, and two counts that
// are kept but not played by.
constexpr std::string_view OTHER_SETTINGS[] = {"colors", "time", "moves"};

// Where a cage level's bubbles have to stay, measured from the first cell of the first row.
constexpr double CELL_WIDTH = 68;
constexpr double CELL_HEIGHT = 60;
constexpr double SWING_LEFT = 0;
// Ten cell widths, the x of the eleventh slot in a full row, so at rest both outer columns lie
// exactly on the limits.
constexpr double SWING_RIGHT = 680;
// The small margin allows for the swing: a first-row cell straight below the pivot rises from 0 to
// about -2 at 15 degrees.
constexpr double SWING_TOP = -5;
constexpr double SWING_BOTTOM = 655;

/// A level's layout as objects in places, and the faults found in it.
class Inspection {
public:
    explicit Inspection(const Value& record)
        : _settings(record[3]), _level(Serializer::deserializeLevel(record)),
          _layout(Serializer::deserializeLayout(_level.layoutRaw)) {}

    std::vector<std::string> run() {
        checkSettings();
        // Neighbours are worked out from whether a row is short, so with wrong lengths the later
        // checks would only report faults that follow from this one.
        if (checkRows()) {
            placeObjects();
            checkNothingHangsLoose();
            checkGoals();
            checkCage();
            checkFirstRun();
        }
        return _faults;
    }

private:
    // Notes a fault and lets the caller go on. Where a check should end after one fault, it
    // returns the call itself, as in "return require(false, ...)".
    template <class... Args>
    void require(bool condition, fmt::format_string<Args...> format, Args&&... args) {
        if (!condition)
            _faults.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // The first row settles the pattern: with 11 slots there, the odd indices are short; with any
    // other length, the even ones are. A first row of 9 is therefore reported as having 9 slots
    // instead of 10.
    bool isShorterRow(int row) const { return (row % 2 != 0) == (_layout.front().size() == FULL_ROW); }
    B::Type typeAt(GridPos place) const { return _layout[place.row][place.column].type(); }
    bool isInLayout(GridPos place) const {
        return place.row < std::ssize(_layout) && place.column >= 0 && place.column < std::ssize(_layout[place.row]);
    }
    // Counts from 1 for the author: row 0, column 2 reads "row 1, slot 3".
    static std::string describe(GridPos place) {
        return fmt::format("row {}, slot {}", place.row + 1, place.column + 1);
    }

    // Goes over the objects by their own places, so an item that covers several cells counts once.
    template <class Test>
    int countObjects(Test test) const {
        return static_cast<int>(std::ranges::count_if(_objects, [&](GridPos place) { return test(typeAt(place)); }));
    }
    int count(B::Type wanted) const {
        return countObjects([&](B::Type type) { return type == wanted; });
    }

    void checkSettings() {
        const std::vector<double>& stars = _level.stars;
        // Read from the raw settings, because decoding replaces a missing count with a default and
        // would hide that it is absent.
        const int colorCount = _settings["colorsNum"].toInt();
        require(colorCount >= 1 && colorCount <= B::COLOR_COUNT, "colorsNum must be from 1 to {}", B::COLOR_COUNT);
        require(_level.score > 0, "it needs a score");
        // Decoding adds one star of 100 to a short list, so 30 and 60 pass as 30, 60, 100, while a
        // single star ends up as two and fails. The size is tested first because the rest indexes
        // the list.
        require(stars.size() == 3 && stars[0] > 0 && stars[0] < stars[1] && stars[1] < stars[2],
                "it needs three rising stars");
        for (const std::optional<int> preset : Serializer::splitNumbers(_level.presetColors))
            require(preset.value_or(0) == 0 || B::isPlayColor(*preset), "a preset colour does not exist");
        checkSettingNames();
    }

    /// A misspelt setting would be dropped without a word, and one of the wrong kind read as something else.
    void checkSettingNames() {
        // The level writes its own fields into an empty object, which then serves as the list of
        // known names and their kinds.
        Value fields = Value::object();
        _level.writeFields(fields);
        for (const auto& [name, value] : _settings.members()) {
            if (std::ranges::find(OTHER_SETTINGS, name) != std::end(OTHER_SETTINGS))
                continue;
            const Value& field = fields[name];
            if (field.isAbsent())
                require(false, "\"{}\" is not a setting of a level", name);
            else
                require(field.kind() == value.kind(), "\"{}\" should be {}", name, kindName(field));
        }
    }

    // Called with the level's own field, so it names the kind that is expected, not the one that
    // was found.
    static std::string_view kindName(const Value& value) {
        if (value.isBoolean())
            return "true or false";
        if (value.isNumber())
            return "a number";
        if (value.isText())
            return "a text in quotes";
        return "a list";
    }

    bool checkRows() {
        // The list may already hold faults of the settings, so only its growth tells whether a row
        // is wrong, and all wrong rows get reported.
        const std::size_t faultsBefore = _faults.size();
        for (int row = 0; row < std::ssize(_layout); ++row) {
            const std::size_t length = isShorterRow(row) ? FULL_ROW - 1 : FULL_ROW;
            require(_layout[row].size() == length, "row {} has {} slots instead of {}", row + 1, _layout[row].size(),
                    length);
        }
        return _faults.size() == faultsBefore;
    }

    void placeObjects() {
        // Reading order decides who is blamed when two items need the same empty cell: the later
        // one.
        for (int row = 0; row < std::ssize(_layout); ++row)
            for (int column = 0; column < std::ssize(_layout[row]); ++column)
                if (!typeAt({row, column}).empty())
                    placeObject({row, column});
    }

    void placeObject(GridPos own) {
        const B::Type type = typeAt(own);
        const std::vector<int> colors = _layout[own.row][own.column].colors();
        _objects.push_back(own);
        _colors.insert(colors.begin(), colors.end());
        require(std::ranges::all_of(colors, B::isPlayColor), "{} has a colour that does not exist", describe(own));
        // A half bubble without colours passes; one colour, or the same one twice, does not.
        if (type == B::HALF_TYPE)
            require(colors.empty() || (colors.size() == 2 && colors[0] != colors[1]),
                    "the half bubble in {} needs two different colours", describe(own));
        require(!B::isBeeType(type) || own.row > 0, "the bee in {} touches the top row", describe(own));

        for (const GridPos place : coveredPlaces(type, own, isShorterRow(own.row))) {
            // "-" is no cell at all, so only "O" leaves one empty.
            const bool isFree = place == own || (isInLayout(place) && _layout[place.row][place.column].exists() &&
                                                 typeAt(place).empty());
            // The insertion fails if an earlier item already covers the place. Stopping here gives
            // one such fault per item, and its remaining places do not count as occupied.
            if (!isFree || !_occupied.insert(place).second)
                return require(false, "the item in {} needs {} to be there and empty", describe(own), describe(place));
        }
    }

    void checkNothingHangsLoose() {
        // Every occupied cell starts as loose. Erasing it marks it as reached, so each cell enters
        // `held` once and the search ends.
        std::set<GridPos> loose = _occupied;
        std::vector<GridPos> held;
        const auto hold = [&](GridPos place) {
            if (loose.erase(place))
                held.push_back(place);
        };
        // The search starts from what holds by itself. The first row does so except in a cage
        // level, where the board hangs from the cage.
        for (const GridPos place : _objects)
            if ((place.row == 0 && _level.mode != GameModel::CAGE_MODE) ||
                B::isAnyOf(typeAt(place), B::CAGE_TYPE, B::GHOST_TYPE, B::COLLECT_FROG_TYPE))
                hold(place);
        // Goes by index because `hold` appends to the list during the walk, which could invalidate
        // iterators.
        for (std::size_t next = 0; next < held.size(); ++next)
            std::ranges::for_each(placesAround(held[next], isShorterRow(held[next].row)), hold);
        if (!loose.empty())
            require(false, "{} hangs loose", describe(*loose.begin()));

        // Cages and ghosts were starting points above, so one standing alone would not have shown
        // up as loose.
        for (const GridPos place : _objects)
            if (B::isAnyOf(typeAt(place), B::CAGE_TYPE, B::GHOST_TYPE))
                require(touchesAnything(place), "{} has nothing to hold", describe(place));
    }

    // The place itself is occupied too and must not count as its own neighbour.
    bool touchesAnything(GridPos place) const {
        return std::ranges::any_of(placesAround(place, isShorterRow(place.row)),
                                   [&](GridPos other) { return other != place && _occupied.contains(other); });
    }

    void checkGoals() {
        for (const TaskVO& goal : _level.tasks)
            checkGoal(goal);
        // The larger of the two counts decides: two colours in the rows pass with a colorsNum of
        // 3, but not with 2.
        if (count(B::COLLECT_FROG_TYPE) > 0)
            require(std::max<std::size_t>(_colors.size(), _level.colorsNum) >= FROG_COLORS, "frogs need three colours");
    }

    void checkGoal(const TaskVO& goal) {
        if (goal.taskType == TaskVO::BEE_TASK) {
            require(countObjects(B::isBeeType) > 0, "a bee level needs a bee");
        } else if (goal.taskType == TaskVO::FROG_TASK) {
            require(count(B::COLLECT_FROG_TYPE) > 0, "a frog level needs a frog");
        } else if (goal.taskType == TaskVO::NUT_TASK) {
            // A goal of 4 with three nuts in the rows could not be reached and is reported as "4
            // of 3 nuts".
            const int nuts = count(B::COLLECT_NUT_TYPE);
            require(goal.amount > 0 && goal.amount <= nuts, "it asks for {} of {} nuts", goal.amount, nuts);
        } else if (goal.taskType == TaskVO::CAGE_TASK) {
            // Only the first goal makes a level a cage level, whose board hangs from its cage.
            require(_level.mode == GameModel::CAGE_MODE, "a cage goal has to be the first");
        } else {
            // Any kind not handled above ends here and has to be a colour goal. That its colour
            // exists was settled by findFault.
            require(goal.taskType == TaskVO::COLOR_TASK, "the goal \"{}\" has no mode", goal.taskType);
            require(goal.amount > 0, "its goal needs an amount");
        }
    }

    // Short rows are shifted by half a cell: column 2 lies at 136 in a full row and at 170 in a
    // short one.
    static double cellX(GridPos place, bool isShorter) { return (place.column + (isShorter ? 0.5 : 0)) * CELL_WIDTH; }

    void checkCage() {
        const int cages = count(B::CAGE_TYPE);
        if (_level.mode != GameModel::CAGE_MODE)
            return require(cages == 0, "only a cage level may have a cage");
        if (cages != 1)
            return require(false, "a cage level needs exactly one cage");

        // The board swings about the top of the chain, a row above the first.
        const GridPos cage = *std::ranges::find(_objects, B::CAGE_TYPE, [&](GridPos place) { return typeAt(place); });
        const double pivotX = cellX(cage, isShorterRow(cage.row));
        const double pivotY = -CELL_HEIGHT;
        for (const GridPos place : _occupied) {
            const double dx = cellX(place, isShorterRow(place.row)) - pivotX;
            const double dy = place.row * CELL_HEIGHT - pivotY;
            // Tries every whole degree of the swing in both directions. A cell 204 right of the
            // pivot and 180 below it moves, at 15 degrees, to about 150 right and 227 below, so
            // its y goes from 120 to about 167.
            for (int degrees = -_level.cageRange; place != cage && degrees <= _level.cageRange; ++degrees) {
                const double angle = degrees * std::numbers::pi / 180;
                const double x = pivotX + dx * std::cos(angle) - dy * std::sin(angle);
                const double y = pivotY + dx * std::sin(angle) + dy * std::cos(angle);
                if (x < SWING_LEFT || x > SWING_RIGHT || y < SWING_TOP || y > SWING_BOTTOM)
                    return require(false, "{} swings out of the play area", describe(place));
            }
        }
    }

    void checkFirstRun() {
        if (_level.number > LAST_FIRST_RUN_LEVEL)
            return;
        // A bubble or nut with a state is refused too. The first misfit ends the check.
        for (const GridPos place : _objects)
            if (!B::isAnyOf(typeAt(place), B::NORMAL_TYPE, B::COLLECT_NUT_TYPE) ||
                _layout[place.row][place.column].state() != B::NO_STATE)
                return require(false, "{} is more than the first-run assets hold: plain bubbles and nuts",
                               describe(place));
    }

    // Refers into the record, which has to outlive the inspection.
    const Value& _settings;
    // Has to stay declared before `_layout`, whose initialiser reads the rows from it.
    LevelVO _level;
    LevelVO::Layout _layout;
    std::vector<GridPos> _objects; // Each by its own place.
    // Every cell that objects take up, including the further cells of larger items, so it can hold
    // more places than `_objects`.
    std::set<GridPos> _occupied;
    std::set<int> _colors;
    std::vector<std::string> _faults;
};

} // namespace

std::vector<std::string> findLevelFaults(const Value& record) {
    if (const auto fault = Serializer::findFault(record))
        return {*fault};
    return Inspection(record).run();
}

} // namespace lumbrook
