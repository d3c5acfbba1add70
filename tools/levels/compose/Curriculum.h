#pragma once

#include "platform/runtime/SeededRandom.h"

#include <string_view>
#include <vector>

namespace lumbrook::levels {

constexpr int FIRST_COMPOSED_LEVEL = 31;
constexpr int LAST_LEVEL = 600;

enum class Goal { Nuts, Bees, Color, Frogs, Cage };

/// An element as the composer uses it.
struct Ingredient {
    enum class Setting {
        Single,   // On a seat, if there is one.
        Enclosed, // With bubbles all around it.
        Exposed,  // On an edge, where shots pass.
        Run,      // A few side by side.
        Cluster,  // A patch of one colour.
    };
    enum class Nature {
        Helps,
        Hinders,
        Stays, // No match removes it, so it must not tie a goal to the ceiling.
    };

    std::string_view name;
    std::string_view code; // {0} is the colour of the bubble that it replaces, {1} another.
    int lesson;            // The level that introduces it.
    Setting setting;
    Nature nature;
    double pairs; // For each ten rows.
    std::string_view mirroredCode = code;
};

/// What a level is to be like.
struct Brief {
    int number = 0;
    Goal goal = Goal::Nuts;
    bool isHard = false;
    int rows = 0;
    int colors = 0;
    std::vector<const Ingredient*> ingredients;
};

Brief briefFor(int number, SeededRandom& random);

} // namespace lumbrook::levels
