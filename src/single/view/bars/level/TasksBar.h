#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

/// The counter of the level's first goal.
class TasksBar : public Sprite { // UNBUILT
public:
    void setCurrentAmount(int) {}
};

} // namespace lumbrook
