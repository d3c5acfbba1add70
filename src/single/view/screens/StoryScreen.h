#pragma once

#include "single/view/screens/PictureScreen.h"

namespace lumbrook {

/// The story of the woodland, told in one picture.
class StoryScreen : public PictureScreen {
public:
    void show(const InitObj& startObj) override;
    std::vector<std::string> getAssetsToUnload() override;

protected:
    Ref<DisplayObject> createPicture() override;

private:
    /// Shows the page, counted from 1, and lays the screen out again.
    void setPage(int page);

    int _pageCount = 0;   // The story's pages, as the atlas holds them.
    int _currentPage = 1; // Every visit starts on the first.
};

} // namespace lumbrook
