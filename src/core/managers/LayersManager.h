#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

/// The fixed stack of containers on the application's root, which lets anyone put an object at the right depth.
class LayersManager : public Object {
public:
    static constexpr int BACKGROUND_LAYER = 0;
    static constexpr int SCREENS_LAYER = 1;
    static constexpr int BARS_LAYER = 2;
    static constexpr int PANELS_LAYER = 3;
    static constexpr int TOP_LAYER = 4; // Tooltips, cursors and effects above the dimmer.

    /// Throws without a root.
    explicit LayersManager(Ptr<Sprite> root, int layersNo = TOP_LAYER + 1);

    /// Null when there is no such layer. A negative number means the background layer.
    Ref<Sprite> getLayer(int layer) const;
    /// Puts the child on top of a layer, taking it from its present parent. Does nothing without such a layer.
    void addChild(const Ref<DisplayObject>& child, int layer = BACKGROUND_LAYER) const;

protected:
    void onDispose() override;

private:
    std::vector<Ref<Sprite>> _layers;
};

} // namespace lumbrook
