#pragma once

#include "core/ui/Alert.h"

namespace lumbrook {

/// Tells the player that a timed feature has run out: the hunt, the climb, the chests, the VIP lounge or the
/// tournament. It takes a QuestOverData, and its OK tells whoever ends that feature.
class QuestOverAlert : public Alert {
protected:
    void createChildren() override;

private:
    void onOk();

    int _questType = 0;
};

} // namespace lumbrook
