#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

/// Asks the player to rate the game, for a bonus.
class RatePanel : public Panel {
public:
    void close(Action onClose = {}) override;

protected:
    void createChildren() override;

private:
    void onRate();

    bool _agreedToRate = false;
};

} // namespace lumbrook
