#pragma once

#include "core/ui/Screen.h"

namespace lumbrook {

/// A screen that is one picture, as high as the stage and centred on it, with a button that leads back to the map.
class PictureScreen : public Screen {
public:
    void show(const InitObj& startObj) override;
    void hide() override;
    std::vector<std::string> getRequiredAssets(const InitObj& startObj) override;

protected:
    virtual Ref<DisplayObject> createPicture() = 0;
    /// The layout entry that places the close button, before it is moved to keep its distance from the right edge.
    virtual std::string_view closeButtonEntry() const { return "StoryScreen_Portrait.closeButton"; }

    void layOut();
    const Ref<DisplayObject>& picture() const { return _picture; }

private:
    Ref<DisplayObject> _picture;
    Ref<DisplayObject> _closeButton;
};

} // namespace lumbrook
