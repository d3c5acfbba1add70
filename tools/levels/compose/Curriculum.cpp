/*
 * Turns a level number into a brief: goal, difficulty, rows, colours and elements. `briefFor`
 * looks up the number's stage, draws size and colours within its bounds, and lets
 * `chooseIngredients` fill the list while `suits` turns down what clashes with the goal or with
 * earlier picks. The draws share one random source, so adding or reordering one changes what a
 * given seed yields. A brief holds pointers into the static table and does not own its elements.
 */
#include "compose/Curriculum.h"

namespace lumbrook::levels {

namespace {

using enum Goal;
using enum Ingredient::Setting;
using enum Ingredient::Nature;

// Has to stay sorted by lesson, because `chooseIngredients` counts the lessons up to a level and
// takes the last one counted as the newest. The number must be at least 26, the first lesson.
constexpr Ingredient INGREDIENTS[] = {
    {"stones", "p", 26, Run, Stays, 1.3},
    {"wood", "x", 31, Run, Hinders, 2},
    {"fireflies", "E", 36, Single, Helps, 0.7},
    {"chameleons", "c{0}", 41, Single, Hinders, 3},
    {"ladybugs", "d", 44, Single, Helps, 1.3},
    {"ghosts", "G", 51, Enclosed, Stays, 1},
    {"bombs", "b", 55, Enclosed, Helps, 1.3},
    {"ice", "{0}*", 62, Cluster, Hinders, 1},
    {"suppliers", "j", 66, Single, Helps, 0.7},
    {"cocoons", "e{0}", 71, Cluster, Hinders, 1.6},
    {"feathers", "F", 76, Run, Helps, 2},
    {"half bubbles", "H{0}{1}", 82, Single, Hinders, 3},
    {"firestarters", "L", 86, Single, Helps, 1},
    {"multicolours", "P", 91, Run, Helps, 1.6},
    {"toads", "h", 101, Exposed, Hinders, 1},
    {"bats", "q{0}", 111, Single, Hinders, 2},
    {"butterflies", "g{0}", 121, Single, Hinders, 1.6},
    {"mysteries", "?", 131, Run, Hinders, 1.3},
    {"flowers", "w", 151, Enclosed, Stays, 1, "y"},
    {"crystal balls", "C", 161, Single, Helps, 1},
    {"closers", "={0}", 171, Cluster, Hinders, 1.3, "=={0}"},
    {"porcupines", "k", 181, Exposed, Stays, 1},
    {"caterpillars", "t{0}", 191, Exposed, Stays, 1},
    {"swappers", "s{0}", 211, Single, Hinders, 2},
    {"locks", "l{0}", 231, Enclosed, Hinders, 1.6},
    {"spawners", "a{0}", 251, Exposed, Hinders, 1},
    {"webs", "i", 271, Exposed, Stays, 1.3},
    {"freezers", "f{0}", 301, Single, Hinders, 1},
    {"fly nests", "u{0}", 321, Single, Hinders, 1},
    {"racoons", "BBBBB{0}", 351, Exposed, Hinders, 0.7},
    {"spider nests", "r", 381, Exposed, Stays, 1.3},
    {"mosquitoes", "m{0}", 421, Single, Stays, 0.7},
    {"spiders", "#{0}", 461, Single, Hinders, 1},
    {"protectors", "z", 501, Enclosed, Stays, 1, "zzz"},
};

// Seventeen, so that the hard levels come to every goal.
constexpr Goal GOALS[] = {Nuts, Bees, Color, Frogs, Cage,  Nuts, Color, Bees, Frogs,
                          Nuts, Bees, Color, Cage,  Frogs, Nuts, Bees,  Color};

/// A stretch of the campaign.
struct Stage {
    int lastLevel;
    int hardEvery;
    int leastRows;
    int mostRows;
    double fiveColorChance;
    int mostIngredients;
};
// In rising order of `lastLevel`, as the first stage that reaches the number is taken: 60 is in
// the first, 61 in the second. The number must not pass LAST_LEVEL.
constexpr Stage STAGES[] = {
    {60, 10, 11, 14, 0, 2},    {100, 10, 12, 17, 0.15, 2},      {200, 5, 13, 20, 0.3, 2},
    {400, 5, 14, 23, 0.45, 3}, {LAST_LEVEL, 5, 15, 26, 0.6, 3},
};

constexpr int USUAL_COLORS = 4;
constexpr int PRACTICE_LEVELS = 3; // After a lesson, these all have its element.
constexpr int RECENT_INGREDIENTS = 4;
constexpr double RECENT_CHANCE = 0.3;

bool suits(const Ingredient& ingredient, const Brief& brief) {
    // What a ghost holds cannot be cut loose, and a mosquito's stones may settle on a cage.
    if ((ingredient.code == "G" && brief.goal == Bees) ||
        (brief.goal == Cage && (ingredient.code == "G" || ingredient.code == "m{0}")))
        return false;
    // A crystal ball needs other elements to work on.
    if (ingredient.code == "C" && brief.ingredients.empty() && brief.number > ingredient.lesson + PRACTICE_LEVELS)
        return false;
    // At most one helper and one that stays get into a brief, while different hinderers may join
    // freely. After stones, ghosts are turned down, but wood and ice can go together.
    return std::ranges::none_of(brief.ingredients, [&](const Ingredient* other) {
        return other == &ingredient || (other->nature == ingredient.nature && other->nature != Hinders);
    });
}

void chooseIngredients(Brief& brief, int count, SeededRandom& random) {
    const auto known = static_cast<int>(
        std::ranges::count_if(INGREDIENTS, [&](const Ingredient& each) { return each.lesson <= brief.number; }));
    const Ingredient& newest = INGREDIENTS[known - 1];
    if (brief.number <= newest.lesson + PRACTICE_LEVELS && suits(newest, brief))
        brief.ingredients.push_back(&newest);
    // A new element has its first two levels to itself, except crystal balls, which need company.
    // Ladybugs are alone at 44 and 45 and may be joined from 46 on.
    if (brief.number <= newest.lesson + 1 && newest.code != "C")
        return;

    // Bounded, since draws may be turned down. The list can end up shorter than `count`.
    for (int draw = 0; draw < known && std::ssize(brief.ingredients) < count; ++draw) {
        // At level 100, fourteen elements are known, so about three draws in ten are limited to
        // entries 10 to 13 and the others range over entries 0 to 13.
        const int first = random.chance(RECENT_CHANCE) ? std::max(0, known - RECENT_INGREDIENTS) : 0;
        if (const Ingredient& drawn = INGREDIENTS[random.integer(first, known - 1)]; suits(drawn, brief))
            brief.ingredients.push_back(&drawn);
    }
}

} // namespace

Brief briefFor(int number, SeededRandom& random) {
    const Stage& stage = *std::ranges::find_if(STAGES, [&](const Stage& each) { return number <= each.lastLevel; });
    // The level after a hard one: with `hardEvery` at 10, 40 is hard and 41 a breather.
    const bool isBreather = (number - 1) % stage.hardEvery == 0;
    const int middleRows = (stage.leastRows + stage.mostRows) / 2;

    Brief brief{number, GOALS[number % std::size(GOALS)], number % stage.hardEvery == 0};
    // Hard levels draw from the upper part of the range, breathers from the lower. For 11 to 14
    // rows the middle is 12, which gives 12 to 14 and 11 to 12.
    brief.rows = random.integer(brief.isHard ? middleRows : stage.leastRows, isBreather ? middleRows : stage.mostRows);
    brief.colors = USUAL_COLORS + (!isBreather && random.chance(stage.fiveColorChance));
    const int most = stage.mostIngredients;
    chooseIngredients(brief, brief.isHard ? most : isBreather ? 1 : random.integer(most - 1, most), random);
    return brief;
}

} // namespace lumbrook::levels
