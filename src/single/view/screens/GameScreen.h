#pragma once

#include "core/ui/Screen.h"

namespace lumbrook {

class Background;
class HelpersBar;
class TasksBar;

/// The screen on which a level is played.
class GameScreen : public Screen { // UNBUILT
public:
    static inline bool ENABLE_EXTENDED_AIM = false;

    Ref<Background> background() const { return nullptr; }
    Ref<TasksBar> taskBar() const { return nullptr; }
    Ref<HelpersBar> helpersBar() const { return nullptr; }
    double getBoardBottom() const { return 0; }
};

} // namespace lumbrook
