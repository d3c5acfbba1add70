#pragma once

#include "single/view/screens/PictureScreen.h"

namespace lumbrook {

/// The story of the woodland, told in one picture.
class StoryScreen : public PictureScreen {
public:
    std::vector<std::string> getAssetsToUnload() override;

protected:
    Ref<DisplayObject> createPicture() override;
};

} // namespace lumbrook
