#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

/// Announces a newly started tournament, once, and leads on to its leaderboard.
class TourneyIntroPanel : public Panel {
protected:
    void createChildren() override;

private:
    void showTime();
    void onContinue();

    Ref<TextField> _txtTimer;
};

} // namespace lumbrook
