#include "single/view/screens/StoryScreen.h"

#include "core/ui/ViewBuilder.h"
#include "single/controller/AssetsMap.h"

namespace lumbrook {

std::vector<std::string> StoryScreen::getAssetsToUnload() {
    return AssetsMap::getStoryAssets();
}

Ref<DisplayObject> StoryScreen::createPicture() {
    return make<Image>(ViewBuilder::texture("storyScreen1"));
}

} // namespace lumbrook
