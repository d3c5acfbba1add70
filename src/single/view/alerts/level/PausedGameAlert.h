#pragma once

#include "single/view/alerts/level/LevelAlert.h"

namespace lumbrook {

/// Says that the level is paused.
class PausedGameAlert : public LevelAlert {
protected:
    void createChildren() override;
};

} // namespace lumbrook
