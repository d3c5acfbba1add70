#pragma once

#include "core/ui/Alert.h"

namespace lumbrook {

/// Says that a level cannot start without a life, and leads to the lives panel with the LevelStartData that it was
/// opened with. A player who declines is offered the progressive sale, or else other games.
class NoLivesAlert : public Alert {
protected:
    void createChildren() override;

private:
    void onAddLives();
    void onCancel();
};

} // namespace lumbrook
