#pragma once

#include "single/view/bars/sales/SaleBar.h"

namespace lumbrook {

/// The map's button for the special deal, shown while its countdown runs.
class SpecialSaleBar : public SaleBar {
protected:
    void setUp() override;

private:
    void onSaleUpdated();
    void onTick();

    Ref<TextField> _txtTimer;
};

} // namespace lumbrook
