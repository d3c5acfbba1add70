#pragma once

#include "core/ui/ToolTip.h"

namespace lumbrook {

struct TouchEvent;

/// Ties tooltips to their targets, and shows, places and hides them as the targets are touched. The tooltip of a
/// disposed target needs no clearing. The registry is reached as part of the PopUpManager.
class ToolTipRegistry : public Object {
public:
    /// A target that has a tooltip already only gets its text and look changed.
    void assignToolTip(ToolTip::Text text, Ptr<DisplayObject> target, const ToolTipOptions& options = {});
    /// Makes any display object the target's tooltip.
    void assignCutomToolTip(Ref<DisplayObject> tooltip, Ptr<DisplayObject> target, const ToolTipOptions& options = {});
    /// Null when the target has none.
    Ref<DisplayObject> getToolTip(Ptr<DisplayObject> target) const;
    /// Disposes of the target's tooltip.
    void clearToolTip(Ptr<DisplayObject> target);

protected:
    void onDispose() override;

private:
    class Binding;

    std::vector<Ref<Binding>> _bindings;
};

} // namespace lumbrook
