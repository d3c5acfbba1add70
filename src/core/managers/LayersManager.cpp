#include "core/managers/LayersManager.h"

namespace lumbrook {

LayersManager::LayersManager(Ptr<Sprite> root, int layersNo) {
    if (!root)
        throw std::invalid_argument("LayersManager: Invalid root level");
    for (int layer = 0; layer < layersNo; ++layer)
        _layers.push_back(root->add<Sprite>());
}

Ref<Sprite> LayersManager::getLayer(int layer) const {
    const std::size_t index = layer < 0 ? BACKGROUND_LAYER : layer;
    return index < _layers.size() ? _layers[index] : nullptr;
}

void LayersManager::addChild(const Ref<DisplayObject>& child, int layer) const {
    if (const auto container = getLayer(layer))
        container->addChild(child);
}

void LayersManager::onDispose() {
    for (const auto& layer : std::exchange(_layers, {}))
        layer->dispose();
    Object::onDispose();
}

} // namespace lumbrook
