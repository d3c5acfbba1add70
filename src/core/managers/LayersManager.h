#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

/// The fixed stack of containers on the application's root, which lets anyone put an object at the right depth.
///
/// Every operation that takes a layer reads a negative one as `defaultLayer`, and does nothing (or gives the result
/// it names) for a layer that does not exist. Taking a child out never disposes of it.
class LayersManager : public Object {
public:
    static constexpr int BACKGROUND_LAYER = 0;
    static constexpr int SCREENS_LAYER = 1;
    static constexpr int BARS_LAYER = 2;
    static constexpr int PANELS_LAYER = 3;
    static constexpr int TOP_LAYER = 4; // Tooltips, cursors and effects above the dimmer.

    /// Throws without a root. The root must outlive the manager.
    explicit LayersManager(Ptr<Sprite> root, int layersNo = TOP_LAYER + 1);

    /// The layer that a negative layer argument means; 0 at start.
    int defaultLayer = BACKGROUND_LAYER;

    /// Drops the present layers and puts `layersNo` empty ones on the root, the first lowest.
    void initLayers(int layersNo);
    /// Empties every layer and takes it off the root.
    void destroyLayers();
    /// Moves a layer, and so everything in it, to `offsets`.
    void shiftLayer(int layer, Point offsets) const;

    /// Null when there is no such layer.
    Ref<Sprite> getLayer(int layer) const;
    /// -1 for a container that is none of the layers.
    int getLayerIndex(Ptr<const DisplayObject> container) const;

    /// Puts the child on top of a layer, taking it out of any other layer first.
    void addChild(const Ref<DisplayObject>& child, int layer = -1) const;
    /// The same at a position of the layer, 0 being the bottom.
    void addChildAt(const Ref<DisplayObject>& child, int index, int layer = -1) const;
    /// Only a child of that layer is taken out.
    void removeChild(Ptr<DisplayObject> child, int layer = -1) const;
    void removeChildAt(int index, int layer = -1) const;
    void removeLayerChildren(int layer = -1) const;
    void removeAllChildren() const;

    /// -1 when the object is not a child of the layer, -2 when there is no such layer.
    int getChildIndex(Ptr<const DisplayObject> child, int layer = -1) const;
    /// Null when the layer or the position does not exist.
    Ref<DisplayObject> getChildAt(int index, int layer = -1) const;
    /// The lowest layer that holds the object at any depth; -1 when none does.
    int getChildLayer(Ptr<const DisplayObject> child) const;
    /// At any depth; false without such a layer.
    bool contains(Ptr<const DisplayObject> child, int layer = -1) const;
    /// -1 when there is no such layer.
    int numChildren(int layer = -1) const;

    /// Nothing unless both are children of the layer.
    void swapChildren(Ptr<DisplayObject> child1, Ptr<DisplayObject> child2, int layer = -1) const;
    /// Nothing unless both positions exist.
    void swapChildrenAt(int index1, int index2, int layer = -1) const;
    /// One step down, or up; nothing at the end or for an object that is not a child of the layer.
    void sendBackwards(Ptr<DisplayObject> child, int layer = -1) const;
    void bringForwards(Ptr<DisplayObject> child, int layer = -1) const;
    /// To the bottom, or the top, of the layer, taking it out of any other layer.
    void sendToBack(const Ref<DisplayObject>& child, int layer = -1) const;
    void bringToFront(const Ref<DisplayObject>& child, int layer = -1) const;

protected:
    void onDispose() override;

private:
    Sprite* _root;
    std::vector<Ref<Sprite>> _layers;
};

} // namespace lumbrook
