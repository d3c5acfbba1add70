#pragma once

#include <string_view>

namespace lumbrook {

/// The names of everything that can sit on the board or in the launcher, and of the states it can be in. Reach them
/// through Bubble (`Bubble::BOMB_TYPE`); they stand apart so that level data can use them without the display.
struct BubbleTypes {
    using Type = std::string_view; // Always one of the constants below.
    using State = std::string_view;

    static constexpr Type NORMAL_TYPE = "bubble";

    static constexpr Type FIREBALL_TYPE = "fireball";
    static constexpr Type METEORITE_TYPE = "meteorite";
    static constexpr Type RAINBOW_TYPE = "rainbow";
    static constexpr Type LAVA_TYPE = "lava"; // A special shot that no booster of this game loads.
    static constexpr Type ROCKET_TYPE = "rocket";

    static constexpr Type CAGE_TYPE = "cage";
    static constexpr Type COLLECT_RHOMBUS_TYPE = "collect1";
    static constexpr Type COLLECT_HEX_TYPE = "collect2";
    static constexpr Type COLLECT_TRIANGLE_UP_TYPE = "collect3";
    static constexpr Type COLLECT_BUBBLE_TYPE = "collect4";
    static constexpr Type COLLECT_FROG_TYPE = "frog";
    static constexpr Type COLLECT_NUT_TYPE = "nut";

    static constexpr Type BAT_TYPE = "bat";
    static constexpr Type BOMB_TYPE = "bomb";
    static constexpr Type BUTTERFLY_TYPE = "butterfly";
    static constexpr Type CATERPILLAR_TYPE = "caterpillar";
    static constexpr Type CHAMELEON_TYPE = "chameleon";
    static constexpr Type CLOSER_TYPE = "closer";
    static constexpr Type COCOON_TYPE = "cocoon";
    static constexpr Type CRYSTAL_BALL_TYPE = "crystalball";
    static constexpr Type FEATHER_TYPE = "feather";
    static constexpr Type FIREFLY_TYPE = "firefly";
    static constexpr Type FIRESTARTER_TYPE = "firestarter";
    static constexpr Type FLOWER_TYPE = "flower";
    static constexpr Type FLOWER_COUNTER_TYPE = "counterFlower"; // In layouts and records; "flower" on the board.
    static constexpr Type FLY_NEST_TYPE = "flyNest";
    static constexpr Type FREEZER_TYPE = "freezer";
    static constexpr Type GHOST_TYPE = "ghost";
    static constexpr Type HALF_TYPE = "half";
    static constexpr Type LADYBUG_TYPE = "dart";
    static constexpr Type LOCK_TYPE = "lock";
    static constexpr Type MOSQUITO_TYPE = "mosquito";
    static constexpr Type MULTICOLOR_TYPE = "multicolor";
    static constexpr Type MYSTERY_TYPE = "mystery";
    static constexpr Type PORCUPINE_TYPE = "porcupine";
    static constexpr Type PROTECTED_SPACE_TYPE = "locked";
    static constexpr Type PROTECTOR_TYPE = "protector";
    static constexpr Type RACOON_TYPE = "racoon";
    static constexpr Type SPAWNER_TYPE = "spawner";
    static constexpr Type SPIDER_TYPE = "spider";
    static constexpr Type SPIDER_NEST_TYPE = "spiderNest";
    static constexpr Type SPIDERS_TYPE = "web";
    static constexpr Type STONE_TYPE = "stone";
    static constexpr Type SUPPLIER_TYPE = "supplier";
    static constexpr Type SWAPPER_TYPE = "swapper";
    static constexpr Type TOAD_TYPE = "toad";
    static constexpr Type WOOD_TYPE = "wood";

    static constexpr State NO_STATE = "";
    static constexpr State LOCKED_STATE = "locked";
    static constexpr State FROZEN_STATE = "frozen";
    static constexpr State MOSQUITO_STATE = "mosquito";
    static constexpr State BUTTERFLY_STATE = "bug";

    // The colours of play are 1 blue, 2 orange, 3 purple, 4 red and 5 green.
    static constexpr int COLOR_COUNT = 5;
    static constexpr int SPECIAL_COLOR = -1;
    static constexpr int NO_COLOR = 0;
    static constexpr int WEB_COLOR = 7;

    static constexpr bool isPlayColor(int color) { return color >= 1 && color <= COLOR_COUNT; }
    /// A sixth colour would match too, though nothing deals it.
    static constexpr bool isMatchColor(int color) { return color >= 1 && color <= COLOR_COUNT + 1; }

    template <class... Types>
    static constexpr bool isAnyOf(Type type, Types... types) {
        return ((type == types) || ...);
    }
    static constexpr bool isBeeType(Type type) {
        return isAnyOf(type, COLLECT_RHOMBUS_TYPE, COLLECT_HEX_TYPE, COLLECT_TRIANGLE_UP_TYPE, COLLECT_BUBBLE_TYPE);
    }
    /// Whether bubbles of a type count for a colour goal and earn the match bonus.
    static constexpr bool isColorTaskType(Type type) {
        return isAnyOf(type, NORMAL_TYPE, CHAMELEON_TYPE, LOCK_TYPE, SWAPPER_TYPE, SPAWNER_TYPE, BUTTERFLY_TYPE,
                       FREEZER_TYPE, COCOON_TYPE, SPIDER_TYPE, CLOSER_TYPE, HALF_TYPE);
    }
};

} // namespace lumbrook
