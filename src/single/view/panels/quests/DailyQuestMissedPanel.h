#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

/// Tells the player, once, that days went by without the daily quest's step, each of which took a step off the end
/// of the path.
class DailyQuestMissedPanel : public Panel {
protected:
    void createChildren() override;
};

} // namespace lumbrook
