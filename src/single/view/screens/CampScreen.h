#pragma once

#include "single/view/screens/PictureScreen.h"

namespace lumbrook {

struct TouchEvent;

/// The camp as far as the player has built it, to be dragged sideways.
class CampScreen : public PictureScreen {
public:
    std::vector<std::string> getAssetsToUnload() override;

protected:
    Ref<DisplayObject> createPicture() override;
    std::string_view closeButtonEntry() const override { return "StoryScreen_Portrait.closeButton"; }

private:
    void drag(DisplayObject& camp, const TouchEvent& event);

    bool _isDragging = false;
};

} // namespace lumbrook
