#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class ToolTip;
struct TouchEvent;

/// A bar that explains itself in a tooltip while a finger rests on it.
class HintedBar : public Sprite {
protected:
    void setUp() override;
    void onDispose() override;

    /// A tooltip that is placed in the bar's own space.
    virtual Ref<ToolTip> createToolTip() const = 0;

private:
    void onTouch(const TouchEvent& event);
    void showToolTip();
    void hideToolTip();

    Ref<ToolTip> _toolTip;
};

} // namespace lumbrook
