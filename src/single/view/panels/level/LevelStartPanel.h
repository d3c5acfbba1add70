#pragma once

#include "platform/tween/Timer.h"
#include "single/model/vos/LevelStartData.h"
#include "single/view/panels/level/LevelPanel.h"

namespace lumbrook {

class BoostersSelector;

/// Shows a level's goal before it is played, and lets the player pick boosters to take along. It is opened with a
/// LevelStartData or a bare level number; whoever opens it has checked the lives.
class LevelStartPanel : public LevelPanel {
public:
    /// Runs `onClose` at once, while the panel's parts still exist.
    void close(Action onClose = {}) override;

protected:
    void createChildren() override;

private:
    void prepareAttempt();
    void onTransitionComplete();
    void onPlay();
    void onHelperResponse(const Value& answer);
    /// Without an answer the level is played as it is.
    void onHelperResponseFail();
    void startLevel();
    void onCancel();

    LevelStartData _start;
    Ref<BoostersSelector> _boosters;
    Ref<Button> _playButton;
    Timer _closeOthersTimer;
};

} // namespace lumbrook
