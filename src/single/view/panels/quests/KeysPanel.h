#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

class AnimationClip;
class LinearProgress;

/// The keys collected in this round. Once the round's target is reached it unlocks the prize, a spin of the slot
/// machine, and ends the round on the way out.
class KeysPanel : public Panel {
protected:
    void createChildren() override;

private:
    void onClaim();
    void onUnlocked();
    void onContinue();
    void onClose();
    void endRoundIfPrized();

    Ref<Button> _okButton;
    Ref<AnimationClip> _lock;
    Ref<LinearProgress> _keyBar;
};

} // namespace lumbrook
