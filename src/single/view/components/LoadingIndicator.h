#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class AnimationClip;

/// The clouds that close over a screen change and open again on the new screen. The screens manager waits for them.
class LoadingIndicator : public Sprite {
public:
    void show();
    void hide();

    /// True from show() until the clouds are about to open.
    bool isShown() const { return _isShown; }
    /// The clouds' last run, closing or opening, has ended.
    bool animationComplete() const { return _animationComplete; }

protected:
    /// The cover follows the stage's size, also while it covers a change.
    void setUp() override;

private:
    void createChildren();
    void fitToStage();
    void closeClouds();
    void openClouds();
    void onClosed();
    void onOpened();

    Ref<AnimationClip> _clouds;
    Ref<AnimationClip> _spinner;
    Ref<DisplayObject> _shade;
    Ref<Object> _showing; // Made anew for each showing, it owns the callbacks of that showing's clouds.
    bool _isShown = false;
    bool _animationComplete = false;
};

} // namespace lumbrook
