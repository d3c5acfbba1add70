/*
 * Shows the story as numbered textures in the frame that PictureScreen provides. createPicture
 * makes the image with the first page, and setPage swaps its texture and lays the screen out
 * again.
 */
#include "single/view/screens/StoryScreen.h"

#include "core/managers/AssetsManager.h"
#include "core/ui/ViewBuilder.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/Context.h"
#include "single/events/UserEvent.h"

namespace lumbrook {

namespace {

constexpr const char* PAGE_PREFIX = "storyScreen";

} // namespace

std::vector<std::string> StoryScreen::getAssetsToUnload() {
    return AssetsMap::getStoryAssets();
}

void StoryScreen::show(const InitObj& startObj) {
    PictureScreen::show(startObj);
    setPage(1);
    // The picture holds no words: a new language only lays it out again.
    Context::dispatcher().on(UserEvent::LOCALE_CHANGE, this, [this] { setPage(_currentPage); });
}

Ref<DisplayObject> StoryScreen::createPicture() {
    _pageCount = static_cast<int>(Context::assetsManager().getTextures(PAGE_PREFIX).size());
    return make<Image>(ViewBuilder::texture(fmt::format("{}1", PAGE_PREFIX)));
}

// Page 2 uses the texture storyScreen2. The layout follows the swap, as the new texture may differ
// in size.
void StoryScreen::setPage(int page) {
    _currentPage = page;
    if (const auto image = as<Image>(picture()))
        image->setTexture(ViewBuilder::texture(fmt::format("{}{}", PAGE_PREFIX, page)));
    layOut();
}

} // namespace lumbrook
