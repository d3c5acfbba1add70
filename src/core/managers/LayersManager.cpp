/*
 * Puts a row of sprites on the root and routes child operations to the one picked by number. The
 * number is resolved by getLayer(), whose null for a missing layer becomes a no-op or a marker
 * result in the callers. One-step moves end in swapChildren() and moves to the top or bottom in
 * addChildAt(), so the checks on the children sit there. initLayers() and destroyLayers() change
 * `_layers` and the root together, which keeps the index of a layer in step with its depth.
 */
#include "core/managers/LayersManager.h"

#include <stdexcept>

namespace lumbrook {

LayersManager::LayersManager(Ptr<Sprite> root, int layersNo) : _root(root.get()) {
    if (!root)
        throw std::invalid_argument("LayersManager: Invalid root level");
    initLayers(layersNo);
}

// The old layers go first, so a second call does not stack new ones on top of them. A sprite taken
// from getLayer() before the call is no longer on the root afterwards. A count of 0 or less leaves
// no layers.
void LayersManager::initLayers(int layersNo) {
    destroyLayers();
    for (int layer = 0; layer < layersNo; ++layer)
        _layers.push_back(_root->add<Sprite>());
}

void LayersManager::destroyLayers() {
    // The list is emptied before the first layer is touched, so code that runs during the removal
    // finds no layers rather than half-removed ones.
    for (const auto& layer : std::exchange(_layers, {})) {
        layer->removeChildren();
        _root->removeChild(layer);
    }
}

void LayersManager::shiftLayer(int layer, Point offsets) const {
    if (const auto container = getLayer(layer))
        container->setPosition(offsets);
}

Ref<Sprite> LayersManager::getLayer(int layer) const {
    // With `defaultLayer` at 0, -1 gives layer 0. A negative `defaultLayer` becomes a huge
    // unsigned index, fails the range test below and gives null like any other missing layer.
    const std::size_t index = layer < 0 ? defaultLayer : layer;
    return index < _layers.size() ? _layers[index] : nullptr;
}

int LayersManager::getLayerIndex(Ptr<const DisplayObject> container) const {
    for (std::size_t index = 0; index < _layers.size(); ++index) {
        if (_layers[index].get() == container.get())
            return static_cast<int>(index);
    }
    return -1;
}

void LayersManager::addChild(const Ref<DisplayObject>& child, int layer) const {
    if (const auto container = getLayer(layer))
        addChildAt(child, container->numChildren(), layer);
}

void LayersManager::addChildAt(const Ref<DisplayObject>& child, int index, int layer) const {
    const auto container = getLayer(layer);
    if (!container || !child)
        return;
    container->addChildAt(child, index);
}

void LayersManager::removeChild(Ptr<DisplayObject> child, int layer) const {
    // The parent test keeps out objects deeper inside the layer and children of other layers.
    if (const auto container = getLayer(layer); container && child && child->parent() == container.get())
        container->removeChild(child);
}

void LayersManager::removeChildAt(int index, int layer) const {
    if (const auto container = getLayer(layer))
        container->removeChild(container->childAt(index));
}

void LayersManager::removeLayerChildren(int layer) const {
    if (const auto container = getLayer(layer))
        container->removeChildren();
}

void LayersManager::removeAllChildren() const {
    for (const auto& layer : _layers)
        layer->removeChildren();
}

int LayersManager::getChildIndex(Ptr<const DisplayObject> child, int layer) const {
    const auto container = getLayer(layer);
    return container ? container->childIndex(child) : -2;
}

Ref<DisplayObject> LayersManager::getChildAt(int index, int layer) const {
    const auto container = getLayer(layer);
    return container ? container->childAt(index) : nullptr;
}

int LayersManager::getChildLayer(Ptr<const DisplayObject> child) const {
    for (std::size_t index = 0; index < _layers.size(); ++index) {
        // A layer does not count as its own content, so asking for a layer itself does not give
        // its own index.
        if (child && child.get() != _layers[index].get() && _layers[index]->contains(child))
            return static_cast<int>(index);
    }
    return -1;
}

bool LayersManager::contains(Ptr<const DisplayObject> child, int layer) const {
    const auto container = getLayer(layer);
    return container && child && child.get() != container.get() && container->contains(child);
}

int LayersManager::numChildren(int layer) const {
    const auto container = getLayer(layer);
    return container ? container->numChildren() : -1;
}

void LayersManager::swapChildren(Ptr<DisplayObject> child1, Ptr<DisplayObject> child2, int layer) const {
    const auto container = getLayer(layer);
    if (container && container->childIndex(child1) >= 0 && container->childIndex(child2) >= 0)
        container->swapChildren(child1, child2);
}

void LayersManager::swapChildrenAt(int index1, int index2, int layer) const {
    if (const auto container = getLayer(layer))
        swapChildren(container->childAt(index1), container->childAt(index2), layer);
}

void LayersManager::sendBackwards(Ptr<DisplayObject> child, int layer) const {
    // One test covers three cases: 0 is already the bottom, -1 is not a child and -2 is no such
    // layer.
    if (const int index = getChildIndex(child, layer); index > 0)
        swapChildrenAt(index, index - 1, layer);
}

void LayersManager::bringForwards(Ptr<DisplayObject> child, int layer) const {
    // With three children, index 1 swaps with 2, while index 2 stops because 3 is not below 3.
    if (const int index = getChildIndex(child, layer); index >= 0 && index + 1 < numChildren(layer))
        swapChildrenAt(index, index + 1, layer);
}

void LayersManager::sendToBack(const Ref<DisplayObject>& child, int layer) const {
    // Unlike sendBackwards(), this does not ask whether the child is in the layer: one from
    // elsewhere is put into it.
    addChildAt(child, 0, layer);
}

void LayersManager::bringToFront(const Ref<DisplayObject>& child, int layer) const {
    addChild(child, layer);
}

void LayersManager::onDispose() {
    // Here the layers themselves are disposed of, whereas destroyLayers() only empties and
    // detaches them. The root belongs to someone else and is left alone.
    for (const auto& layer : std::exchange(_layers, {}))
        layer->dispose();
    Object::onDispose();
}

} // namespace lumbrook
