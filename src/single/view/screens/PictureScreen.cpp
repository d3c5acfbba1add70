#include "single/view/screens/PictureScreen.h"

#include "core/events/ScreenEvent.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/controller/SetupMap.h"
#include "single/model/vos/MapShowData.h"
#include "single/view/GameApp.h"

namespace lumbrook {

namespace {

// Phones are always portrait.
std::string layoutKey() {
    return Context::isLandscape() ? "StoryScreen" : "StoryScreen_Portrait";
}

} // namespace

std::vector<std::string> PictureScreen::getRequiredAssets(const InitObj&) {
    return AssetsMap::join({AssetsMap::getCommonAssets(), getAssetsToUnload()});
}

void PictureScreen::show(const InitObj& startObj) {
    Screen::show(startObj);
    _picture = addChild(createPicture());
    const auto leave = [] { changeScreen(GameApp::MAP_SCREEN, MapShowData{.centerOnLevel = -1}); };
    _closeButton = ViewBuilder(this, layoutKey()).button("closeButton", "panels/closeButton", {this, leave});
    layOut();
    Context::dispatcher().on(ScreenEvent::RESIZE, this, &PictureScreen::layOut);
}

void PictureScreen::hide() {
    Context::dispatcher().off(this);
    release(_picture);
    release(_closeButton);
    Screen::hide();
}

void PictureScreen::layOut() {
    if (const double height = _picture->localBounds().height; height > 0)
        _picture->setScale(AlignUtil::STAGE_HEIGHT / height);
    AlignUtil::centerMiddle(AlignUtil::stageRect(), _picture);

    // The button keeps the distance from the right edge that it has in the layout.
    const double fromRight = LayoutManager::getDefaultLayoutSize(Context::isLandscape()).x -
                             LayoutManager::askPoint(layoutKey() + ".closeButton").x;
    _closeButton->setPosition(
        {AlignUtil::STAGE_WIDTH - fromRight, LayoutManager::askPoint(closeButtonEntry()).y + SetupMap::TOP_OFFSET});
}

} // namespace lumbrook
