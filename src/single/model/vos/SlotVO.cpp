#include "single/model/vos/SlotVO.h"

#include <algorithm>

namespace lumbrook {

namespace {

using B = BubbleTypes;

enum class Colored : bool { No, Yes };

struct ObjectCode {
    std::string_view letters;
    B::Type type;
    Colored colored;
};

// A code may hold the letters of several objects: the first row that fits decides.
constexpr ObjectCode OBJECT_CODES[] = {
    {"c", B::CHAMELEON_TYPE, Colored::Yes},
    {"j", B::SUPPLIER_TYPE, Colored::No},
    {"P", B::MULTICOLOR_TYPE, Colored::No},
    {"B", B::RACOON_TYPE, Colored::Yes},
    {"H", B::HALF_TYPE, Colored::Yes},
    {"n", B::CAGE_TYPE, Colored::No},
    {"CT", B::COLLECT_FROG_TYPE, Colored::Yes},
    {"CN", B::COLLECT_NUT_TYPE, Colored::Yes},
    {"F", B::FEATHER_TYPE, Colored::No},
    {"E", B::FIREFLY_TYPE, Colored::No},
    {"L", B::FIRESTARTER_TYPE, Colored::No},
    {"C", B::CRYSTAL_BALL_TYPE, Colored::No},
    {"CA", B::COLLECT_TRIANGLE_UP_TYPE, Colored::No},
    {"CV", B::COLLECT_BUBBLE_TYPE, Colored::No},
    {"CH", B::COLLECT_HEX_TYPE, Colored::No},
    {"CR", B::COLLECT_RHOMBUS_TYPE, Colored::No},
    {"G", B::GHOST_TYPE, Colored::No},
    {"r", B::SPIDER_NEST_TYPE, Colored::No},
    {"u", B::FLY_NEST_TYPE, Colored::Yes},
    {"g", B::BUTTERFLY_TYPE, Colored::Yes},
    {"m", B::MOSQUITO_TYPE, Colored::Yes},
    {"q", B::BAT_TYPE, Colored::Yes},
    {"f", B::FREEZER_TYPE, Colored::Yes},
    {"#", B::SPIDER_TYPE, Colored::Yes},
    {"i", B::SPIDERS_TYPE, Colored::No},
    {"a", B::SPAWNER_TYPE, Colored::Yes},
    {"t", B::CATERPILLAR_TYPE, Colored::Yes},
    {"k", B::PORCUPINE_TYPE, Colored::No},
    {"s", B::SWAPPER_TYPE, Colored::Yes},
    {"?", B::MYSTERY_TYPE, Colored::No},
    {"h", B::TOAD_TYPE, Colored::No},
    {"l", B::LOCK_TYPE, Colored::Yes},
    {"b", B::BOMB_TYPE, Colored::No},
    {"d", B::LADYBUG_TYPE, Colored::No},
    {"w", B::FLOWER_TYPE, Colored::No},
    {"y", B::FLOWER_COUNTER_TYPE, Colored::No},
    {"p", B::STONE_TYPE, Colored::No},
    {"z", B::PROTECTOR_TYPE, Colored::No},
    {"=", B::CLOSER_TYPE, Colored::Yes},
    {"x", B::WOOD_TYPE, Colored::No},
    {"e", B::COCOON_TYPE, Colored::Yes},
    {SlotVO::EMPTY, {}, Colored::No},
    {"", B::NORMAL_TYPE, Colored::Yes},
};

bool fits(const SlotVO& slot, const ObjectCode& code) {
    // Two letters are also part of longer codes.
    if (code.type == B::HALF_TYPE && slot.has("CH"))
        return false;
    if (code.type == B::CRYSTAL_BALL_TYPE && slot.content.size() != 2)
        return false;
    return slot.has(code.letters);
}

const ObjectCode& objectOf(const SlotVO& slot) {
    return *std::ranges::find_if(OBJECT_CODES, [&](const ObjectCode& code) { return fits(slot, code); });
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

} // namespace

B::Type SlotVO::type() const {
    return exists() ? objectOf(*this).type : B::Type();
}

bool SlotVO::takesColor() const {
    return exists() && objectOf(*this).colored == Colored::Yes;
}

B::State SlotVO::state() const {
    if (has(LOCKED))
        return B::LOCKED_STATE;
    return has(ICED) ? B::FROZEN_STATE : B::NO_STATE;
}

std::vector<int> SlotVO::colors() const {
    std::vector<int> digits;
    for (const char character : content)
        if (isDigit(character) && character != '0')
            digits.push_back(character - '0');
    return digits;
}

int SlotVO::cycle() const {
    const B::Type object = type();
    const auto length = static_cast<int>(content.size());
    if (object == B::PROTECTOR_TYPE)
        return length - 1;
    if (object == B::RACOON_TYPE)
        return length - static_cast<int>(std::ranges::count_if(content, isDigit)) - 1;
    if (object == B::CLOSER_TYPE)
        return static_cast<int>(std::ranges::count(content, '=')) - 1;
    return 0;
}

std::vector<GridPos> coveredPlaces(B::Type type, GridPos own, bool isShorterRow) {
    const auto [row, column] = own;
    const GridPos below{row + 1, column};
    const GridPos beside{row + 1, isShorterRow ? column + 1 : column - 1};
    if (type == B::COLLECT_TRIANGLE_UP_TYPE)
        return {own, below, beside};
    if (type == B::COLLECT_RHOMBUS_TYPE)
        return {own, below, {row + 2, column}, beside};
    if (type == B::COLLECT_HEX_TYPE || type == B::COLLECT_FROG_TYPE) {
        const GridPos farSide{row + 1, isShorterRow ? column + 2 : column + 1};
        return {own, {row, column + 1}, below, {row + 2, column}, {row + 2, column + 1}, beside, farSide};
    }
    return {own};
}

} // namespace lumbrook
