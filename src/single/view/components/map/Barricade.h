#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class AnimationClip;

/// The goo-covered fence above the last open row, on which a bubble swells now and then. It stands on its bottom-left
/// corner.
class Barricade : public Sprite {
public:
    /// Showing it starts its clip over.
    void setVisible(bool isVisible);

protected:
    void setUp() override;

private:
    void scheduleExtra();
    void playExtra();

    Ref<AnimationClip> _clip;
};

} // namespace lumbrook
