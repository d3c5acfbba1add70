#pragma once

#include <string>

namespace lumbrook {

struct TaskVO;

/// How a level's goal is shown to the player.
struct GoalLook {
    static GoalLook of(const TaskVO& task);

    std::string icon; // A texture's name.
    std::string text;
};

} // namespace lumbrook
