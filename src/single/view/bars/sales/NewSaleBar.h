#pragma once

#include "single/view/bars/sales/SaleBar.h"

namespace lumbrook {

/// The map's button for the offer for new players. The map decides whether it shows.
class NewSaleBar : public SaleBar {
protected:
    void setUp() override {
        SaleBar::setUp();
        createButton("NewSaleBar", "newSaleButton", "newPlayerSale", OpenPanelEvent::SALE_PANEL);
    }
};

} // namespace lumbrook
