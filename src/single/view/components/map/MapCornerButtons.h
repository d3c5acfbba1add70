#pragma once

#include "platform/display/Sprite.h"

namespace lumbrook {

class Button;

/// The map's bottom right corner: the offline or the login button with the contact button beside it, and above them
/// the sales that are on. The special and progressive sale bars are built with the top bars and handed in; the
/// new-player sale bar is its own.
class MapCornerButtons : public Sprite {
public:
    MapCornerButtons(Ref<Sprite> specialSaleBar, Ref<Sprite> progressiveSaleBar)
        : _progressiveSaleBar(std::move(progressiveSaleBar)), _specialSaleBar(std::move(specialSaleBar)) {}

    /// Who may see the new-player sale bar.
    static void updateNewPlayerDeal();
    void updateButtons();
    void repositionSaleBar();

protected:
    void setUp() override;

private:
    void showCornerButtons();

    Ref<Button> _offlineButton;
    Ref<Button> _fbButton;
    Ref<Button> _fbEarnButton;
    Ref<Button> _contactUsButton;
    Ref<Sprite> _progressiveSaleBar;
    Ref<Sprite> _specialSaleBar;
    Ref<Sprite> _newSaleBar;
};

} // namespace lumbrook
