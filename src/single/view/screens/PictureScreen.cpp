/*
 * Shows one full-height picture, supplied by createPicture(), with a close button that leads back
 * to the map; the same layout pass runs on show and on each resize.
 */
#include "single/view/screens/PictureScreen.h"

#include "core/events/ScreenEvent.h"
#include "core/ui/ViewBuilder.h"
#include "core/utils/AlignUtil.h"
#include "single/controller/AssetsMap.h"
#include "single/controller/Context.h"
#include "single/controller/Navigation.h"
#include "single/model/vos/MapShowData.h"
#include "single/view/GameApp.h"

namespace lumbrook {

std::vector<std::string> PictureScreen::getRequiredAssets(const InitObj&) {
    // The picture's own assets are the very list that is unloaded later, so the two cannot drift
    // apart.
    return AssetsMap::join({AssetsMap::getCommonAssets(), getAssetsToUnload()});
}

void PictureScreen::show(const InitObj& startObj) {
    Screen::show(startObj);
    _picture = addChild(createPicture());
    // A position that the map saved when it was left outranks this -1.
    const auto leave = [] { changeScreen(GameApp::MAP_SCREEN, MapShowData{.centerOnLevel = -1}); };
    _closeButton = ViewBuilder(this, "StoryScreen").button("closeButton", "panels/closeButton", {this, leave});
    layOut();
    Context::dispatcher().on(ScreenEvent::RESIZE, this, &PictureScreen::layOut);
}

void PictureScreen::hide() {
    // Unsubscribed first, since layOut() uses both the picture and the button.
    Context::dispatcher().off(this);
    release(_picture);
    release(_closeButton);
    Screen::hide();
}

void PictureScreen::layOut() {
    // A picture 500 high on a stage of 1000 gets scale 2; an empty one keeps its scale, which
    // avoids a division by zero.
    if (const double height = _picture->localBounds().height; height > 0)
        _picture->setScale(AlignUtil::STAGE_HEIGHT / height);
    if (centresVertically())
        AlignUtil::centerMiddle(AlignUtil::stageRect(), _picture);
    else
        AlignUtil::center(AlignUtil::stageRect(), _picture);

    // The button keeps the distance from the right edge that it has in the design size, whose width comes first.
    const double fromRight =
        LayoutManager::getDefaultLayoutSize().x - LayoutManager::askPoint(std::string(CLOSE_BUTTON_ENTRY)).x;
    _closeButton->setPosition(LayoutManager::askPoint(std::string(closeButtonEntry())));
    // Replaces the x just set, so closeButtonEntry() decides only the height: with a design width
    // of 1000 and an entry at 950, a stage 1200 wide puts the button at 1150.
    _closeButton->x = AlignUtil::STAGE_WIDTH - fromRight;
}

} // namespace lumbrook
