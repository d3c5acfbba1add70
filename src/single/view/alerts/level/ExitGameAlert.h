#pragma once

#include "single/view/alerts/level/LevelAlert.h"

namespace lumbrook {

/// Asks a player who is about to leave a level whether to give the attempt up.
class ExitGameAlert : public LevelAlert {
protected:
    void createChildren() override;
};

} // namespace lumbrook
