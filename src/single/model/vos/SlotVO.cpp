/*
 * Reads a slot's code as a board object: its type, colours, state and starting cycle, and the
 * places it covers. One ordered table decides the type, and takesColor(), cycle() and
 * closerCycle() rest on the same decision, so they agree on codes that hold several objects'
 * letters. Nothing is cached: each call scans the code again.
 */
#include "single/model/vos/SlotVO.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace lumbrook {

namespace {

using B = BubbleTypes;

enum class Colored : bool { No, Yes };

// One row of the table: a test on the code, and what the slot makes when that test is the first to
// pass.
struct ObjectCode {
    bool (SlotVO::*test)() const; // None for the plain bubble, which fits every code.
    B::Type type;
    Colored colored;
};

// The builder's order of tests: the first that fits decides.
constexpr ObjectCode OBJECT_CODES[] = {
    {&SlotVO::isChameleon, B::CHAMELEON_TYPE, Colored::Yes},
    {&SlotVO::isSupplier, B::SUPPLIER_TYPE, Colored::No},
    {&SlotVO::isMulticolor, B::MULTICOLOR_TYPE, Colored::No},
    {&SlotVO::isRacoon, B::RACOON_TYPE, Colored::Yes},
    {&SlotVO::isHalf, B::HALF_TYPE, Colored::Yes},
    {&SlotVO::isCage, B::CAGE_TYPE, Colored::No},
    {&SlotVO::isFrog, B::COLLECT_FROG_TYPE, Colored::Yes},
    {&SlotVO::isNut, B::COLLECT_NUT_TYPE, Colored::Yes},
    {&SlotVO::isFeather, B::FEATHER_TYPE, Colored::No},
    {&SlotVO::isFirefly, B::FIREFLY_TYPE, Colored::No},
    {&SlotVO::isFirestarter, B::FIRESTARTER_TYPE, Colored::No},
    {&SlotVO::isCrystalBall, B::CRYSTAL_BALL_TYPE, Colored::No},
    {&SlotVO::isCollectionTriangleUp, B::COLLECT_TRIANGLE_UP_TYPE, Colored::No},
    {&SlotVO::isCollectionBubble, B::COLLECT_BUBBLE_TYPE, Colored::No},
    {&SlotVO::isCollectionHex, B::COLLECT_HEX_TYPE, Colored::No},
    {&SlotVO::isCollectionRhombus, B::COLLECT_RHOMBUS_TYPE, Colored::No},
    {&SlotVO::isGhost, B::GHOST_TYPE, Colored::No},
    {&SlotVO::isSpiderNest, B::SPIDER_NEST_TYPE, Colored::No},
    {&SlotVO::isFlyNest, B::FLY_NEST_TYPE, Colored::Yes},
    {&SlotVO::isButterfly, B::BUTTERFLY_TYPE, Colored::Yes},
    {&SlotVO::isMosquito, B::MOSQUITO_TYPE, Colored::Yes},
    {&SlotVO::isBat, B::BAT_TYPE, Colored::Yes},
    {&SlotVO::isFreezer, B::FREEZER_TYPE, Colored::Yes},
    {&SlotVO::isSpider, B::SPIDER_TYPE, Colored::Yes},
    {&SlotVO::isInfector, B::SPIDERS_TYPE, Colored::No},
    {&SlotVO::isSpawner, B::SPAWNER_TYPE, Colored::Yes},
    {&SlotVO::isCaterpillar, B::CATERPILLAR_TYPE, Colored::Yes},
    {&SlotVO::isPorcupine, B::PORCUPINE_TYPE, Colored::No},
    {&SlotVO::isSwapper, B::SWAPPER_TYPE, Colored::Yes},
    {&SlotVO::isMystery, B::MYSTERY_TYPE, Colored::No},
    {&SlotVO::isToad, B::TOAD_TYPE, Colored::No},
    {&SlotVO::isLock, B::LOCK_TYPE, Colored::Yes},
    {&SlotVO::isBomb, B::BOMB_TYPE, Colored::No},
    {&SlotVO::isLadybug, B::LADYBUG_TYPE, Colored::No},
    {&SlotVO::isFlower, B::FLOWER_TYPE, Colored::No},
    {&SlotVO::isFlowerCounter, B::FLOWER_COUNTER_TYPE, Colored::No},
    {&SlotVO::isStone, B::STONE_TYPE, Colored::No},
    {&SlotVO::isProtector, B::PROTECTOR_TYPE, Colored::No},
    {&SlotVO::isCloser, B::CLOSER_TYPE, Colored::Yes},
    {&SlotVO::isWood, B::WOOD_TYPE, Colored::No},
    {&SlotVO::isCocoon, B::COCOON_TYPE, Colored::Yes},
    {&SlotVO::isEmpty, {}, Colored::No},
    {nullptr, B::NORMAL_TYPE, Colored::Yes},
};

bool fits(const SlotVO& slot, const ObjectCode& code) {
    return !code.test || (slot.*code.test)();
}

// The last row has no test, so the search ends on a row for every slot and the result can be
// dereferenced. A row added after it would never be reached.
const ObjectCode& objectOf(const SlotVO& slot) {
    return *std::ranges::find_if(OBJECT_CODES, [&](const ObjectCode& code) { return fits(slot, code); });
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

} // namespace

// The "-" code is ruled out first, because no test in the table knows it and it would end as a
// plain bubble. An "O" slot exists but also gives the empty type, through its own row.
B::Type SlotVO::type() const {
    return exists() ? objectOf(*this).type : B::Type();
}

// Tells what the kind of object allows, not what the code holds: a plain "o" takes a colour, yet
// color() gives 0 for it.
bool SlotVO::takesColor() const {
    return exists() && objectOf(*this).colored == Colored::Yes;
}

B::State SlotVO::state() const {
    if (has(LOCKED))
        return B::LOCKED_STATE;
    return has(ICED) ? B::FROZEN_STATE : B::NO_STATE;
}

// A 0 is skipped, since color() uses 0 for no colour. Repeated digits are kept and weigh the draw:
// "112o" gives 1, 1, 2, so two of the three entries are colour 1.
std::vector<int> SlotVO::colors() const {
    std::vector<int> digits;
    for (const char character : content)
        if (isDigit(character) && character != '0')
            digits.push_back(character - '0');
    return digits;
}

// With several digits each call draws anew, so a caller that needs one lasting colour must keep
// the result. A code without digits returns before the draw and uses up no random number.
int SlotVO::color() const {
    const std::vector<int> digits = colors();
    if (digits.empty())
        return 0;
    // The same draw as ArrayUtil::getRandomElement(), which the baker, linking no framework, cannot call.
    const auto index = static_cast<std::size_t>(runtime().random() * static_cast<double>(digits.size()));
    // The bound matters if the draw comes to 1.0: three digits would then give index 3, which is
    // brought back to 2.
    return digits[std::min(index, digits.size() - 1)];
}

// The length of the code is the counter. A protector's letters beyond the first character add one
// each: "zo" starts at 1, "zzo" at 2.
int SlotVO::cycle() const {
    const B::Type object = type();
    const auto length = static_cast<int>(content.size());
    if (object == B::PROTECTOR_TYPE)
        return length - 1;
    // Colour digits do not count as turns: "BB3o" has four characters, less one digit, less one,
    // which leaves 2.
    if (object == B::RACOON_TYPE)
        return length - static_cast<int>(std::ranges::count_if(content, isDigit)) - 1;
    return 0;
}

// Counts the marks themselves, so other characters do not matter: "=3o" starts at 0 and "==3o" at
// 1.
int SlotVO::closerCycle() const {
    return type() == B::CLOSER_TYPE ? static_cast<int>(std::ranges::count(content, '=')) - 1 : 0;
}

// Rows are staggered, so the second neighbour below lies one column to the right from a shorter
// row and one to the left from a longer one. From row 4, column 3, it is column 4 or column 2 of
// row 5. Places are not clipped to the board: column 0 of a longer row yields column -1.
std::vector<GridPos> coveredPlaces(B::Type type, GridPos own, bool isShorterRow) {
    const auto [row, column] = own;
    const GridPos below{row + 1, column};
    const GridPos beside{row + 1, isShorterRow ? column + 1 : column - 1};
    if (type == B::COLLECT_TRIANGLE_UP_TYPE)
        return {own, below, beside};
    if (type == B::COLLECT_RHOMBUS_TYPE)
        return {own, below, {row + 2, column}, beside};
    // Seven places form a ring with its centre, and the own place is the upper left one. From a
    // shorter row at 4, 3 they are columns 3 and 4 of rows 4 and 6, and columns 3 to 5 of row 5.
    if (type == B::COLLECT_HEX_TYPE || type == B::COLLECT_FROG_TYPE) {
        const GridPos farSide{row + 1, isShorterRow ? column + 2 : column + 1};
        return {own, {row, column + 1}, below, {row + 2, column}, {row + 2, column + 1}, beside, farSide};
    }
    return {own};
}

} // namespace lumbrook
