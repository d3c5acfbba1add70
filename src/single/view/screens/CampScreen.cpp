/*
 * Shows the camp as far as the player's steps go and lets a finger drag it sideways between its
 * two edges.
 */
#include "single/view/screens/CampScreen.h"

#include "core/utils/AlignUtil.h"
#include "platform/display/Touch.h"
#include "single/controller/AssetsMap.h"
#include "single/view/components/camp/Camp.h"

namespace lumbrook {

std::vector<std::string> CampScreen::getAssetsToUnload() {
    return AssetsMap::getCampAssets();
}

Ref<DisplayObject> CampScreen::createPicture() {
    const auto camp = make<Camp>(Camp::playerSteps(), 0);
    camp->on(TouchEvent::TOUCH, this, [this, &picture = *camp](const TouchEvent& event) { drag(picture, event); });
    return camp;
}

void CampScreen::drag(DisplayObject& camp, const TouchEvent& event) {
    if (event.touch.phase != TouchPhase::Moved) {
        _isDragging = event.touch.phase == TouchPhase::Began;
        return;
    }
    const double shift = std::trunc(event.touch.movement().x);
    if (!_isDragging || shift == 0)
        return;
    const double wanted = camp.x + shift;
    camp.x = std::min(0.0, std::max(wanted, AlignUtil::STAGE_WIDTH - camp.width()));
    // Reaching a limit ends the drag: from x = -5 a shift of 12 wants 7 but gets 0, and further
    // moves are ignored until a touch begins anew.
    _isDragging = camp.x == wanted;
}

} // namespace lumbrook
