#pragma once

#include <array>

#include "single/view/screens/PictureScreen.h"

namespace lumbrook {

struct TouchEvent;

/// The camp as far as the player has built it, to be dragged sideways. Its constants describe how the camp grows, for
/// the upgrade panel as well.
class CampScreen : public PictureScreen {
public:
    /// The highest level of the first four houses; the dugout, last to grow, reaches one more.
    static constexpr int MAX_HOUSE_LEVEL = 5;
    /// The first camp step that brings an addition rather than a house level.
    static constexpr int ADDITIONAL_UPGRADES_START_LEVEL = 27;
    /// The order in which the houses grow; a house's number is its place here, from 1.
    static constexpr std::array<std::string_view, 5> HOUSES_UPGRADE_ORDER = {"treehouse", "hive", "pond", "nest",
                                                                             "dugout"};
    /// The order in which the houses are drawn, bottom first.
    static constexpr std::array<std::string_view, 5> HOUSES_SHOW_ORDER = {"dugout", "treehouse", "hive", "pond",
                                                                          "nest"};
    /// The additions in the order they come; "hive6" comes after the other two of its house.
    static constexpr std::array<std::string_view, 15> ADDITIONAL_UPGRADES = {
        "treehouse6", "treehouse7", "treehouse8", "hive7", "hive8",   "hive6",   "pond6",  "pond7",
        "pond8",      "nest6",      "nest7",      "nest8", "dugout7", "dugout8", "dugout9"};

    std::vector<std::string> getAssetsToUnload() override;

protected:
    Ref<DisplayObject> createPicture() override;
    /// The camp has its own height: the story's close-button entry places it only across.
    std::string_view closeButtonEntry() const override { return "StoryScreen_Portrait.closeButton"; }
    bool centresVertically() const override { return false; }

private:
    void drag(DisplayObject& camp, const TouchEvent& event);

    bool _isDragging = false;
};

} // namespace lumbrook
