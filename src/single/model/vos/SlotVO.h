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

    std::string content;

    bool has(std::string_view text) const { return content.find(text) != std::string::npos; }
    bool exists() const { return content != NOTHING; }
    /// The type of the object that the slot makes; empty when it makes none.
    BubbleTypes::Type type() const;
    /// Whether that object has a colour.
    bool takesColor() const;
    BubbleTypes::State state() const;
    /// The colour digits, in order and as designed.
    std::vector<int> colors() const;
    /// Where a racoon, protector or closer starts in its cycle; 0 for everything else.
    int cycle() const;
};

/// The places that an object of a type covers, its own first.
std::vector<GridPos> coveredPlaces(BubbleTypes::Type type, GridPos own, bool isShorterRow);

} // namespace lumbrook
