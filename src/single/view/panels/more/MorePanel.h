#pragma once

#include "core/ui/Panel.h"

namespace lumbrook {

class GiftsNotification;

/// The map's menu: gifts, the story, the camp and other games.
class MorePanel : public Panel {
public:
    /// Gifts want a social login with life gifts on; the other games' button shows when they are on.
    void updateButtons();

protected:
    void createChildren() override;

private:
    Ref<Button> addEntry(const ViewBuilder& ui, std::string_view element, std::string_view id,
                         std::string_view toolTipKey, bool (*go)());

    Ref<Button> _giftsButton;
    Ref<Button> _storyButton;
    Ref<Button> _campButton;
    Ref<Button> _moreGamesButton;
    Ref<GiftsNotification> _giftsNotification;
};

} // namespace lumbrook
