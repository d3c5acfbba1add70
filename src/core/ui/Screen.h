#pragma once

#include "core/vos/InitObj.h"
#include "platform/display/Sprite.h"

namespace lumbrook {

/// A full-screen view. It is made once and then shown and hidden any number of times by the ScreensManager.
class Screen : public Sprite {
public:
    /// Build or refresh the view here, after calling the base.
    virtual void show(const InitObj& startObj);
    /// Tear the view down here. The base ends the tweens and delayed calls in the screen's scope; its timers and its
    /// subscriptions to other objects are the screen's own to end.
    virtual void hide();
    /// What has to be loaded before show(). It is also asked without a start object, for what must not be unloaded.
    virtual std::vector<std::string> getRequiredAssets(const InitObj& startObj);
    /// What may be unloaded after hide().
    virtual std::vector<std::string> getAssetsToUnload();

    bool isShown() const { return _isShown; }

    /// A fade's length in seconds, for a screen that fades in; none does as yet.
    static inline double SCREEN_FADE_TIME = 0.3;

protected:
    InitObj initObj;      // Of the latest show().
    bool created = false; // For the screen's own use: its view has been built.

private:
    bool _isShown = false;
};

} // namespace lumbrook
