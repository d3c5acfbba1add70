/*
 * Makes a level's board by trial: compose draws a brief, stacks shapes for it, and has attempt
 * paint, furnish and check the result, until one passes. Chance comes from one generator that is
 * seeded anew from the level and its take, so the draws do not depend on the levels before. What
 * does carry over is _used, the stacks already taken. Stacks run from the top of the board down
 * and hold pointers into _shapes, which must therefore stay in place.
 */
#include "compose/Composer.h"

#include "compose/Furnisher.h"
#include "platform/data/Json.h"
#include "single/model/levels/LevelRules.h"

namespace lumbrook::levels {

namespace {

using Kind = Shape::Kind;

// Level 12 on take 3 is seeded with 12003. Takes below 1000 do not reach the next level's seeds.
constexpr std::uint64_t SEEDS_PER_LEVEL = 1000;
// After 60 failed tries another turn begins, so 3000 tries allow for 50 of them.
constexpr int TRIES_PER_FIGURE = 60;
constexpr int MOST_TRIES = 3000;
constexpr int FIGURE_STRIDE = 17; // Keeps figures that were drawn one after the other apart.
constexpr int CROWN_ROWS = 3;
constexpr double FRINGE_CHANCE = 0.35;
constexpr double COUNTERCHANGE_CHANCE = 0.2;

// In degrees, and in the swing's own unit.
constexpr int WIDEST_SWING = 14;
constexpr int NARROWEST_SWING = 6;
constexpr int SLOWEST_SWING = 12;
constexpr int FASTEST_SWING = 20;

int heightOf(const std::vector<const Shape*>& stack) {
    return std::transform_reduce(stack.begin(), stack.end(), 0, std::plus(), std::mem_fn(&Shape::height));
}

Value settingsFor(const Brief& brief, const TaskVO& goal) {
    // The colours are those of the rows. Whoever keeps failing gets a few more shots.
    Value settings =
        Value::object({{"colorsNum", 1}, {"enableRig", true}, {"failedAttempts", "4,8"}, {"addMoves", "2,5"}});
    if (brief.isHard)
        settings.set("hard", true);
    settings.set("tasks", Value::list({toValue(goal)}));
    return settings;
}

bool isSound(const bake::Level& level) {
    return findLevelFaults(bake::recordOf(level, nullptr)).empty();
}

/// Gives a cage level the widest swing that it has room for.
bool fitSwing(bake::Level& level, SeededRandom& random) {
    level.settings.set("cageSpeed", random.integer(SLOWEST_SWING, FASTEST_SWING));
    // Tries 14 down to 6 and keeps the first range that is sound. When none is, the level is left
    // at 6 and the caller drops it.
    for (int range = WIDEST_SWING; range >= NARROWEST_SWING; --range) {
        level.settings.set("cageRange", range);
        if (isSound(level))
            return true;
    }
    return false;
}

std::string describe(const Brief& brief, const std::vector<const Shape*>& stack) {
    const auto names = [](const auto& things) {
        return fmt::format("{}",
                           fmt::join(things | std::views::transform([](auto* each) { return each->name; }), ", "));
    };
    return names(stack) + (brief.ingredients.empty() ? "" : "; with " + names(brief.ingredients));
}

} // namespace

Composition Composer::compose(int number, int take) {
    _random.seed(number * SEEDS_PER_LEVEL + take);
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        const Brief brief = briefFor(number, _random);
        const int turn = number + (take + tries / TRIES_PER_FIGURE) * FIGURE_STRIDE;
        const Stack stack = brief.goal == Goal::Cage ? stackCage() : stackAround(leadingFigure(turn), brief.rows);
        // A null stands for a shape that pick could not find. Only stacks that led to a level are
        // in _used, so one that failed may come again with other colours or furnishings.
        if (std::ranges::count(stack, nullptr) > 0 || _used.contains(stack))
            continue;
        if (const std::optional<Composition> composition = attempt(brief, stack)) {
            _used.insert(stack);
            return *composition;
        }
    }
    throw std::runtime_error(fmt::format("the shapes give no new board for level {}", number));
}

/// Null when none fits.
const Shape* Composer::pick(Kind kind, const std::function<bool(const Shape&)>& fits) {
    Stack choice;
    for (const Shape& shape : _shapes)
        if (shape.kind == kind && fits(shape))
            choice.push_back(&shape);
    return choice.empty() ? nullptr : choice[_random.integer(0, static_cast<int>(choice.size()) - 1)];
}

/// The figures take turns at the bottom of the board, where the player sees them first.
const Shape& Composer::leadingFigure(int turn) const {
    auto figures = _shapes | std::views::filter([](const Shape& shape) { return shape.kind == Kind::Figure; });
    // With 40 figures, levels 1, 2 and 3 on take 0 start with figures 17, 34 and 11, counted from
    // 0. Each figure gets its turn as long as their number is no multiple of 17.
    return *std::ranges::next(figures.begin(), turn * FIGURE_STRIDE % std::ranges::distance(figures));
}

Composer::Stack Composer::stackAround(const Shape& figure, int rows) {
    // The stack grows upwards from the figure. A fringe is the one piece that goes below it.
    Stack stack{&figure};
    if (heightOf(stack) + CROWN_ROWS < rows && _random.chance(FRINGE_CHANCE))
        if (const Shape* fringe = pick(Kind::Fringe, [&](const Shape& shape) { return figure.carries(shape); }))
            stack.push_back(fringe);

    const auto fitsOnTop = [&](const Shape& shape) {
        // Keeps three rows for the crown and allows one row too many: with 12 rows asked for and 6
        // stacked, a piece of 4 fits, since 6 + 4 + 3 is 13.
        const bool hasRoom = shape.kind == Kind::Crown || heightOf(stack) + shape.height() + CROWN_ROWS <= rows + 1;
        return hasRoom && shape.carries(*stack.front()) && std::ranges::count(stack, &shape) == 0;
    };
    while (true) {
        // On a band goes a figure or, if none fits, another band. On a figure goes only a band.
        // The loop must end, as no shape is used twice.
        const Shape* next = stack.front()->kind == Kind::Band ? pick(Kind::Figure, fitsOnTop) : nullptr;
        if (!next && !(next = pick(Kind::Band, fitsOnTop)))
            break;
        stack.insert(stack.begin(), next);
    }
    // Null when no crown fits, which compose turns down. It goes in last, since fitsOnTop reads
    // the front piece.
    stack.insert(stack.begin(), pick(Kind::Crown, fitsOnTop));
    return stack;
}

Composer::Stack Composer::stackCage() {
    const Shape* hood = pick(Kind::Hood, [](const Shape&) { return true; });
    return {hood, pick(Kind::Skirt, [&](const Shape& skirt) { return hood->carries(skirt); })};
}

std::optional<Composition> Composer::attempt(const Brief& brief, const Stack& stack) {
    Canvas canvas(stack, *pick(Kind::Pattern, [](const Shape&) { return true; }));
    canvas.paint(brief.colors, _random);
    // The swap must follow the painting, which would overwrite it.
    if (_random.chance(COUNTERCHANGE_CHANCE))
        canvas.counterchange(1, 2);
    const std::optional<TaskVO> goal = Furnisher(canvas, brief, _random).furnish();
    if (!goal)
        return std::nullopt;

    bake::Level level{.number = brief.number, .settings = settingsFor(brief, *goal), .rows = canvas.slotCodes()};
    // fitSwing checks for faults itself, at each range it tries.
    if (brief.goal == Goal::Cage ? !fitSwing(level, _random) : !isSound(level))
        return std::nullopt;
    return Composition{level, describe(brief, stack)};
}

std::string textOf(const Composition& composition) {
    const bake::Level& level = composition.level;
    std::string text = fmt::format("\n// {}\nlevel {}", composition.description, level.number);
    for (const auto& [name, value] : level.settings.members())
        if (name != "tasks")
            text += fmt::format(" {}={}", name, json::write(value));
    const Value& goal = level.settings["tasks"][0];
    text += fmt::format("\ntask {} {} {}\n", goal["taskType"].toText(), goal["target"].toInt(), goal["amount"].toInt());
    // Each code takes four characters with its gap, so the two spaces set a short row in by half a
    // cell. Trimming drops the padding after the last code.
    for (const std::vector<std::string>& row : level.rows)
        text += bake::trimmed(fmt::format("| {}{:<3}", row.size() < Shape::LONG_ROW ? "  " : "", fmt::join(row, " "))) +
                "\n";
    return text;
}

} // namespace lumbrook::levels
