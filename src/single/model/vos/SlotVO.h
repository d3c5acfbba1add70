#pragma once

#include "single/model/vos/BubbleTypes.h"
#include "single/model/vos/GridPos.h"

#include <string>
#include <vector>

namespace lumbrook {

/// One slot of a level's layout: a code that combines an object's letters with colour digits and state marks, such
/// as "2o" (an orange bubble), "BB3o" (a purple racoon that waits two turns) or "1*o" (a frozen blue bubble).
struct SlotVO {
    static constexpr std::string_view NOTHING = "-";
    static constexpr std::string_view EMPTY = "O";
    static constexpr std::string_view NORMAL = "o";
    static constexpr std::string_view ICED = "*";
    static constexpr std::string_view LOCKED = "/";
    // The letters of each object. A code may hold those of several: the first test of the builder's order decides.
    static constexpr std::string_view CHAMELEON = "c";
    static constexpr std::string_view SUPPLIER = "j";
    static constexpr std::string_view MULTICOLOR = "P";
    static constexpr std::string_view RACOON = "B";
    static constexpr std::string_view HALF = "H";
    static constexpr std::string_view CAGE = "n";
    static constexpr std::string_view COLLECT_FROG = "CT";
    static constexpr std::string_view COLLECT_NUT = "CN";
    static constexpr std::string_view FEATHER = "F";
    static constexpr std::string_view FIREFLY = "E";
    static constexpr std::string_view FIRESTARTER = "L";
    static constexpr std::string_view CRYSTAL_BALL = "C";
    static constexpr std::string_view COLLECT_TRIANGLE_UP = "CA";
    static constexpr std::string_view COLLECT_BUBBLE = "CV";
    static constexpr std::string_view COLLECT_HEX = "CH";
    static constexpr std::string_view COLLECT_RHOMBUS = "CR";
    static constexpr std::string_view GHOST = "G";
    static constexpr std::string_view SPIDER_NEST = "r";
    static constexpr std::string_view FLY_NEST = "u";
    static constexpr std::string_view BUTTERFLY = "g";
    static constexpr std::string_view MOSQUITO = "m";
    static constexpr std::string_view BAT = "q";
    static constexpr std::string_view FREEZER = "f";
    static constexpr std::string_view SPIDER = "#";
    static constexpr std::string_view SPIDERS = "i";
    static constexpr std::string_view SPAWNER = "a";
    static constexpr std::string_view CATERPILLAR = "t";
    static constexpr std::string_view PORCUPINE = "k";
    static constexpr std::string_view SWAPPER = "s";
    static constexpr std::string_view MYSTERY = "?";
    static constexpr std::string_view TOAD = "h";
    static constexpr std::string_view LOCK = "l";
    static constexpr std::string_view BOMB = "b";
    static constexpr std::string_view LADYBUG = "d";
    static constexpr std::string_view FLOWER = "w";
    static constexpr std::string_view FLOWER_COUNTER = "y";
    static constexpr std::string_view STONE = "p";
    static constexpr std::string_view PROTECTOR = "z";
    static constexpr std::string_view CLOSER = "=";
    static constexpr std::string_view WOOD = "x";
    static constexpr std::string_view COCOON = "e";
    // Old letters that make nothing of their own any more: a code with them is a plain bubble.
    static constexpr std::string_view VIRUS_GENERATOR = "V";
    static constexpr std::string_view VIRUS = "v";
    static constexpr std::string_view DOUBLE_LOCKED = "X";
    static constexpr std::string_view DOUBLE_JELLY = "J";
    static constexpr std::string_view DOUBLE_STONE = "S";
    static constexpr std::string_view TRIPLE_STONE = "$";
    static constexpr std::string_view QUAD_STONE = "@";

    std::string content;

    bool has(std::string_view text) const { return content.find(text) != std::string::npos; }
    bool exists() const { return content != NOTHING; }
    bool isEmpty() const { return has(EMPTY); }
    bool isChameleon() const { return has(CHAMELEON); }
    bool isSupplier() const { return has(SUPPLIER); }
    bool isMulticolor() const { return has(MULTICOLOR); }
    bool isRacoon() const { return has(RACOON); }
    bool isHalf() const { return has(HALF) && !has(COLLECT_HEX); }
    bool isCage() const { return has(CAGE); }
    bool isFrog() const { return has(COLLECT_FROG); }
    bool isCollectionFrog() const { return isFrog(); }
    bool isNut() const { return has(COLLECT_NUT); }
    bool isFeather() const { return has(FEATHER); }
    bool isFirefly() const { return has(FIREFLY); }
    bool isFirestarter() const { return has(FIRESTARTER); }
    /// The letter and the appended mark alone: with a digit it is a plain bubble.
    bool isCrystalBall() const { return has(CRYSTAL_BALL) && content.size() == 2; }
    bool isCollectionTriangleUp() const { return has(COLLECT_TRIANGLE_UP); }
    bool isCollectionBubble() const { return has(COLLECT_BUBBLE); }
    bool isCollectionHex() const { return has(COLLECT_HEX); }
    bool isCollectionRhombus() const { return has(COLLECT_RHOMBUS); }
    bool isGhost() const { return has(GHOST); }
    bool isSpiderNest() const { return has(SPIDER_NEST); }
    bool isFlyNest() const { return has(FLY_NEST); }
    bool isButterfly() const { return has(BUTTERFLY); }
    bool isMosquito() const { return has(MOSQUITO); }
    bool isBat() const { return has(BAT); }
    bool isFreezer() const { return has(FREEZER); }
    bool isSpider() const { return has(SPIDER); }
    bool isInfector() const { return has(SPIDERS); }
    bool isSpawner() const { return has(SPAWNER); }
    bool isCaterpillar() const { return has(CATERPILLAR); }
    bool isPorcupine() const { return has(PORCUPINE); }
    bool isSwapper() const { return has(SWAPPER); }
    bool isMystery() const { return has(MYSTERY); }
    bool isToad() const { return has(TOAD); }
    bool isLock() const { return has(LOCK); }
    bool isBomb() const { return has(BOMB); }
    bool isLadybug() const { return has(LADYBUG); }
    bool isFlower() const { return has(FLOWER); }
    bool isFlowerCounter() const { return has(FLOWER_COUNTER); }
    bool isStone() const { return has(STONE); }
    bool isProtector() const { return has(PROTECTOR); }
    bool isCloser() const { return has(CLOSER); }
    bool isWood() const { return has(WOOD); }
    bool isCocoon() const { return has(COCOON); }
    /// The type of the object that the slot makes; empty when it makes none.
    BubbleTypes::Type type() const;
    /// Whether that object has a colour.
    bool takesColor() const;
    BubbleTypes::State state() const;
    /// The colour digits, in order and as designed.
    std::vector<int> colors() const;
    /// One of them at random, or 0 when the code has none.
    int color() const;
    /// Where a racoon or protector starts in its cycle; 0 for everything else.
    int cycle() const;
    /// Where a closer starts in its cycle; 0 for everything else.
    int closerCycle() const;
};

/// The places that an object of a type covers, its own first.
std::vector<GridPos> coveredPlaces(BubbleTypes::Type type, GridPos own, bool isShorterRow);

} // namespace lumbrook
