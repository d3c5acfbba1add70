#pragma once

#include "core/ui/Alert.h"

namespace lumbrook {

/// Shows a level's goals for a moment, or until a touch.
class LevelGoalAlert : public Alert {
public:
    struct Data {
        int levelNo = 0;
        Action onClose;
    };

protected:
    void createChildren() override;
};

} // namespace lumbrook
