#pragma once

#include "core/ui/Screen.h"

namespace lumbrook {

/// A screen that is one picture, as high as the stage and centred on it, with a button that leads back to the map.
class PictureScreen : public Screen {
public:
    /// Places the close button on both screens, and gives its distance from the right edge of the design size.
    static constexpr std::string_view CLOSE_BUTTON_ENTRY = "StoryScreen.closeButton";

    void show(const InitObj& startObj) override;
    void hide() override;
    std::vector<std::string> getRequiredAssets(const InitObj& startObj) override;

protected:
    virtual Ref<DisplayObject> createPicture() = 0;
    /// The layout entry that places the close button, before it is moved to keep its distance from the right edge.
    virtual std::string_view closeButtonEntry() const { return CLOSE_BUTTON_ENTRY; }
    /// Whether the picture is centred on the stage's height as well as across it.
    virtual bool centresVertically() const { return true; }

    void layOut();
    const Ref<DisplayObject>& picture() const { return _picture; }

private:
    Ref<DisplayObject> _picture;
    Ref<DisplayObject> _closeButton;
};

} // namespace lumbrook
