#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Button;

/// The map's bottom right corner: the offline or the login button with the contact button beside it, and above them
/// the sales that are on.
class MapCornerButtons : public Sprite {
public:
    void updateButtons();
    void repositionSaleBar();

protected:
    void setUp() override;

private:
    Ref<Button> _offlineButton;
    Ref<Button> _fbButton;
    Ref<Button> _fbEarnButton;
    Ref<Button> _contactUsButton;
    Ref<Sprite> _progressiveSaleBar;
    Ref<Sprite> _specialSaleBar;
    Ref<Sprite> _newSaleBar;
};

} // namespace lumbrook
