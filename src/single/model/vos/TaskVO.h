#pragma once

#include "platform/data/Record.h"

namespace lumbrook {

/// One goal of a level.
struct TaskVO {
    static constexpr std::string_view COLOR_TASK = "colorTask";
    static constexpr std::string_view BEE_TASK = "beeTask";
    static constexpr std::string_view NUT_TASK = "nutTask";
    static constexpr std::string_view FROG_TASK = "toadTask";
    static constexpr std::string_view CAGE_TASK = "cageTask";
    static constexpr std::string_view SPECIAL_TASK = "specialTask";
    static constexpr std::string_view COMBO_TASK = "comboTask";

    std::string taskType;
    Value target; // A colour, 0 for an item goal, or an event's name for a special or combo goal.
    int amount = 0;
    int achieved = 0;
    RECORD_FIELDS(taskType, target, amount, achieved)

    std::optional<int> originalTarget; // The designed colour, which each attempt maps anew.

    bool isDone() const { return achieved >= amount; }
    /// The colour that a colour goal asks for; 0 for any other goal.
    int color() const { return taskType == COLOR_TASK ? target.toInt() : 0; }
};

} // namespace lumbrook
